/*
 * Plays timelines read from a layout and checks, frame by frame, their callbacks, key values,
 * completion, chaining and what is restored when another one starts. The fixture reads the same
 * popup before each test and keeps its owner, root, manager and two child nodes at hand. "appear"
 * is chosen at reading but moves only once the root is in the scene, so tests add the root and
 * then step frames of 1/60 s. The last test reads faulty timelines with a reader of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CallbackOwner.h"
#include "ErrorLines.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/Sprite.h"
#include "support/TestDataFixture.h"

using namespace engine;

namespace {

const char* kPopup = R"({
  "root": { "class": "Layer", "id": "root", "children": [
    { "class": "Node", "id": "panel", "scale": 0.5 },
    { "class": "Node", "id": "star", "position": [7, 7] } ] },
  "timelines": [
    { "name": "appear", "duration": 0.5, "autoplay": true,
      "tracks": [ { "node": "panel", "property": "scale", "keys": [[0, 0.2, "easeIn"], [0.5, 1.0]] },
                  { "node": "star", "property": "position", "keys": [[0.2, [0, 0]], [0.4, [100, 50]]] } ],
      "callbacks": [ { "time": 0.3, "name": "onThird", "target": "owner" } ] },
    { "name": "disappear", "duration": 0.2,
      "tracks": [ { "node": "panel", "property": "opacity", "keys": [[0, 255], [0.2, 0]] } ],
      "callbacks": [ [0.2, "actionFinishCallback", "owner"] ] },
    { "name": "loop", "duration": 0.1, "next": "loop",
      "tracks": [ { "node": "root", "property": "rotation", "keys": [[0, 0], [0.1, 90]] } ] } ]
})";

class LayoutTimeline : public TestDataFixture {
 protected:
  void SetUp() override {
    TestDataFixture::SetUp();
    // The owner has to exist before the popup is read, since its callbacks are resolved during the
    // read.
    owner = makeRef<CallbackOwner>();
    readPopup();
  }
  void readPopup() {
    root = reader.readNodeGraphFromString(kPopup, "popup.json", owner);
    // A failed ASSERT returns only from this function, not from the test, and then leaves the
    // pointers below as they were.
    ASSERT_NE(root, nullptr);
    manager = reader.getAnimationManager();
    ASSERT_NE(manager, nullptr);
    // Plain pointers into the tree, valid as long as root keeps it alive. Reading again replaces
    // them.
    panel = root->getChildren()[0];
    star = root->getChildren()[1];
  }
  RefPtr<CallbackOwner> owner;
  LayoutReader reader;
  RefPtr<Node> root;
  TimelineManager* manager = nullptr;
  Node* panel = nullptr;
  Node* star = nullptr;
};

TEST_F(LayoutTimeline, CallbackFiresOnceOnTheFrameThatReachesItsTime) {
  scene->addChild(root);
  // 17 frames are about 0.283 s, still short of the callback at 0.3 s.
  frames(17);
  EXPECT_EQ(owner->calls["onThird"], 0);
  frames(1);  // 18 x 1/60 s = 0.3 s
  EXPECT_EQ(owner->calls["onThird"], 1);
  // The callback is handed the root of the document, not an animated node.
  EXPECT_EQ(owner->lastNode, root.get());
  // 58 frames in all, well past the end at frame 30, so a repeat would show in the count.
  frames(40);
  EXPECT_EQ(owner->calls["onThird"], 1);
}

TEST_F(LayoutTimeline, KeyframeValuesAtFrameBoundaries) {
  // Key 0 is set at once; before its first key a track leaves the node alone.
  EXPECT_FLOAT_EQ(panel->getScale(), 0.2f);
  EXPECT_EQ(star->getPosition(), Vec2(7, 7));
  scene->addChild(root);
  struct Step {
    int frame;
    float scale, x, y;
  };
  // The panel's t is the time divided by 0.5 s. At frame 6 it is 0.2, giving 0.2 + 0.8 * 0.04 =
  // 0.232. At frame 15 the star is a quarter of the way from 0.2 s to 0.4 s, hence (25, 12.5).
  const Step steps[] = {
      {6, 0.2f + 0.8f * (0.2f * 0.2f), 7, 7},        // 0.1 s: easeIn is t^2
      {12, 0.2f + 0.8f * (0.4f * 0.4f), 0, 0},       // 0.2 s: exactly the star's first key
      {15, 0.2f + 0.8f * (0.5f * 0.5f), 25, 12.5f},  // 0.25 s: linear between the star's keys
      {24, 0.2f + 0.8f * (0.8f * 0.8f), 100, 50},    // 0.4 s: the star's last key
      {30, 1.0f, 100, 50},                           // the end
  };
  int at = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.frame);
    // Frame numbers in the table count from the start, so only the difference from the previous
    // row is run.
    frames(step.frame - at);
    at = step.frame;
    EXPECT_NEAR(panel->getScale(), step.scale, 1e-4);
    EXPECT_NEAR(star->getPositionX(), step.x, 1e-3);
    EXPECT_NEAR(star->getPositionY(), step.y, 1e-3);
  }
  // Exact on purpose, unlike the tolerance above: at the end the node must hold the last key's
  // value itself, not one computed close to it.
  EXPECT_EQ(panel->getScale(), 1.0f);
}

TEST_F(LayoutTimeline, AutoplayWaitsUntilTheRootEntersTheScene) {
  EXPECT_EQ(manager->getRunningSequenceName(), "appear");
  // The sequence already counts as running, but these 30 frames must not move it. The full 30 are
  // still needed once the root is in the scene.
  frames(30);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.2f);
  scene->addChild(root);
  frames(30);
  EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
}

TEST_F(LayoutTimeline, CompletionComesOnceAtTheEndAfterTheEndValues) {
  std::vector<std::string> completed;
  float scaleAtCompletion = 0;
  manager->setCompletedCallback([&](const std::string& name) {
    completed.push_back(name);
    // The scale is read inside the callback, because only there does it show whether the end
    // values were set before completion was reported.
    scaleAtCompletion = panel->getScale();
  });
  scene->addChild(root);
  frames(29);
  EXPECT_TRUE(completed.empty());
  frames(1);
  EXPECT_EQ(completed, std::vector<std::string>{"appear"});
  EXPECT_EQ(scaleAtCompletion, 1.0f);
  // "appear" names no next timeline, so nothing is running any more; its name remains only as the
  // last completed one.
  EXPECT_EQ(manager->getRunningSequenceName(), "");
  EXPECT_EQ(manager->getLastCompletedSequenceName(), "appear");
  frames(30);
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(LayoutTimeline, ANewTimelineStopsThePreviousAndRestoresWhatOnlyOthersAnimate) {
  std::vector<std::string> completed;
  manager->setCompletedCallback([&](const std::string& name) { completed.push_back(name); });
  scene->addChild(root);
  // 0.25 s into "appear": the star has moved to (25, 12.5), and the callback at 0.3 s has not
  // fired yet.
  frames(15);
  manager->runTimeline("disappear");
  EXPECT_EQ(manager->getRunningSequenceName(), "disappear");
  // "disappear" animates only the panel's opacity, so scale and position go back to what the
  // layout says. No frame lies between, so runTimeline itself must do this.
  EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);  // the file's values
  EXPECT_EQ(star->getPosition(), Vec2(7, 7));
  frames(11);
  EXPECT_EQ(owner->calls["actionFinishCallback"], 0);
  frames(1);
  // Its last callback removed the popup; the end still completes, once.
  EXPECT_EQ(owner->calls["actionFinishCallback"], 1);
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(panel->getOpacity(), 0);
  // Stopping "appear" before 0.3 s cancels its callback, and a stopped timeline does not report
  // completion either.
  EXPECT_EQ(owner->calls["onThird"], 0);
  EXPECT_EQ(completed, std::vector<std::string>{"disappear"});
  EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
}

TEST_F(LayoutTimeline, ARootRemovedByItsOwnCallbacksGoesCleanly) {
  // "disappear" removes the popup in its last timeline callback; after
  // "appear" the completed callback removes it, as one-shot effects do.
  for (const char* timeline : {"disappear", "appear"}) {
    SCOPED_TRACE(timeline);
    // Each round needs a fresh popup, as the one before is gone by the end of it.
    readPopup();
    std::vector<std::string> completed;
    Node* popup = root.get();
    // popup is captured as a plain pointer. A RefPtr held in the callback would keep the popup
    // alive, and the last reference would never be dropped.
    manager->setCompletedCallback([&completed, popup](const std::string& name) {
      completed.push_back(name);
      // For "disappear" the popup has already left the scene by now, so it must stay alive until
      // this callback has run, and removing it again must do no harm.
      popup->removeFromParent();
    });
    scene->addChild(root);
    manager->runTimeline(timeline);
    root = nullptr;  // the scene holds the last reference, and a callback drops it
    // Longer than either timeline, 12 and 30 frames.
    frames(40);
    EXPECT_EQ(completed, std::vector<std::string>{timeline});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
  }
}

TEST_F(LayoutTimeline, NextChainsATimelineAndItselfLoops) {
  int completions = 0;
  manager->setCompletedCallback([&](const std::string&) { ++completions; });
  scene->addChild(root);
  manager->runTimeline("loop");
  // One whole pass of 0.1 s. It reports completion although the timeline follows itself, and it
  // starts over under the same name.
  frames(6);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(manager->getRunningSequenceName(), "loop");
  frames(3);
  // Three frames are half of the second pass, so the rotation is half of 90. It began again from 0
  // and did not carry on from the first pass.
  EXPECT_NEAR(root->getRotation(), 45, 1e-3);
  frames(3);
  EXPECT_EQ(completions, 2);
}

TEST_F(LayoutTimeline, SpriteFramesStepAtTheirKeysAndComeBackFromTheFile) {
  LayoutReader pictures;
  RefPtr<Node> holder = pictures.readNodeGraphFromString(R"({
      "root": {"class": "Node", "children": [{"class": "Sprite", "id": "s", "file": "render/pic8x4.png"}]},
      "timelines": [
        {"name": "swap", "duration": 0.2, "autoplay": true,
         "tracks": [{"node": "s", "property": "spriteFrame", "keys": [[0.1, "render/square16.png"]]}]},
        {"name": "still", "duration": 0.1}]})",
                                                         "pictures.json");
  ASSERT_NE(holder, nullptr);
  auto* sprite = dynamic_cast<Sprite*>(holder->getChildren()[0].get());
  ASSERT_NE(sprite, nullptr);
  scene->addChild(holder);
  // The only key lies at 0.1 s, so through frame 5 the sprite shows the layout's picture. Frame 6
  // swaps it at once, with nothing in between.
  frames(5);
  EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
  frames(1);
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
  pictures.getAnimationManager()->runTimeline("still");
  // "still" has no tracks, so the picture changed by "swap" is put back as soon as it starts,
  // without a frame being run.
  EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
}

TEST_F(LayoutTimeline, DurationsAndUnknownNames) {
  EXPECT_FLOAT_EQ(manager->getSequenceDuration("appear"), 0.5f);
  EXPECT_FLOAT_EQ(manager->getSequenceDuration("disappear"), 0.2f);
  EXPECT_EQ(manager->getTimelineNames(), (std::vector<std::string>{"appear", "disappear", "loop"}));
  LogCapture log;
  // An unknown name gives a duration of 0 and one error. runTimeline logs the second, which is the
  // one examined below, and leaves the running timeline alone.
  EXPECT_EQ(manager->getSequenceDuration("vanish"), 0.0f);
  manager->runTimeline("vanish");
  EXPECT_EQ(manager->getRunningSequenceName(), "appear");
  EXPECT_TRUE(errorLineHolds(log, 2, 1, {"popup.json", "\"vanish\""}));
}

TEST_F(LayoutTimeline, BadTimelineEntriesAreSkippedWithOneErrorEach) {
  struct Case {
    const char* timelines;
    const char* fault;
    // A bad track, callback or unknown field leaves its timeline in place. An entry without a
    // duration or with a name already used is dropped while the other one stays, and only a
    // "timelines" that is no list leaves 0.
    size_t timelinesLeft;
  };
  const Case cases[] = {
      {R"([{"name": "a", "duration": 1, "tracks": [{"node": "n", "property": "skew", "keys": [[0, 1]]}]}])",
       "unknown track property \"skew\"", 1},
      {R"([{"name": "a", "duration": 1, "tracks": [{"node": "ghost", "property": "scale", "keys": [[0, 1]]}]}])",
       "\"ghost\", which no node has as id", 1},
      {R"([{"name": "a", "duration": 1, "tracks": [{"node": "n", "property": "scale", "keys": [[0.3, 1], [0.1, 2]]}]}])",
       "not after the previous key", 1},
      {R"([{"name": "a", "duration": 1, "tracks": [{"node": "n", "property": "position", "keys": [[0, 5]]}]}])",
       "the value must be [x, y]", 1},
      {R"([{"name": "a", "duration": 1, "tracks": [{"node": "n", "property": "visible", "keys": [[0, 1]]}]}])",
       "the value must be true or false", 1},
      {R"([{"name": "a", "duration": 1, "tracks": [{"node": "n", "property": "spriteFrame", "keys": [[0, "a.png"]]}]}])",
       "but it is no Sprite", 1},
      {R"([{"name": "a"}, {"name": "b", "duration": 1}])", "needs a \"name\" and a \"duration\"", 1},
      {R"([{"name": "a", "duration": 1, "callbacks": [{"time": 0, "name": "x", "target": "parent"}]}])",
       "target must be \"owner\" or \"root\"", 1},
      {R"([{"name": "a", "duration": 1}, {"name": "a", "duration": 2}])", "defined twice", 1},
      {R"([{"name": "a", "duration": 1, "autoPlay": true}])", "/timelines/0: unknown field \"autoPlay\"", 1},
      {R"({"name": "a"})", "\"timelines\" must be a list", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    LogCapture log;
    LayoutReader caseReader;
    std::string text =
        std::string(R"({"root": {"class": "Node", "children": [{"class": "Node", "id": "n"}]}, "timelines": )") +
        c.timelines + "}";
    RefPtr<Node> caseRoot = caseReader.readNodeGraphFromString(text, "timelines.json");
    ASSERT_NE(caseRoot, nullptr);
    // The manager is there even when no timeline could be read, so it can be asked for its names
    // in the last case too.
    EXPECT_EQ(caseReader.getAnimationManager()->getTimelineNames().size(), c.timelinesLeft);
    EXPECT_TRUE(oneErrorLineHolds(log, {"timelines.json", c.fault}));
  }
}

}  // namespace
