/*
 * Loads armatures from JSON and steps them frame by frame, checking bone poses, movement events
 * and the messages logged for bad data. The fixture registers one puppet with a fresh data
 * manager, adds it to the scene and turns each movement event into an "id:kind" string in
 * `events`. A test then calls play, advances with frames(n) and reads a bone or the event list, so
 * its expected values depend on the exact number of frames run since play. The last tests leave
 * the puppet alone and feed text or paths to the parser and the manager.
 */
#include "engine/nodes/Armature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Sprite.h"
#include "support/LogCapture.h"
#include "support/RenderFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const char* kPuppet = "armature/puppet/puppet.ExportJson";

class ArmatureTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // The manager is a singleton, so it is dropped before registering as well as in TearDown;
    // otherwise data registered by an earlier test could answer for this one.
    ArmatureDataManager::destroyInstance();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `puppet`
    // without checking it again.
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(kPuppet));
    puppet = Armature::create("puppet");
    ASSERT_TRUE(puppet);
    // Any type other than START and COMPLETE is recorded as ":loop". The callback is in place
    // before a test calls play, so no event goes unrecorded.
    puppet->getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string& id) {
      events.push_back(id + (type == START ? ":start" : type == COMPLETE ? ":complete" : ":loop"));
    });
    scene->addChild(puppet);
  }
  void TearDown() override {
    ArmatureDataManager::destroyInstance();
    RenderFixture::TearDown();
  }

  float armRotation() const { return puppet->getBone("arm")->getRotation(); }

  RefPtr<Armature> puppet;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Looks at the pose before any movement is played: parents, draw order and joint positions. The
// arm's order of -1 puts it behind the body it hangs from, and asking for a bone that does not
// exist gives null.
TEST_F(ArmatureTest, BuildsTheBoneTreeInItsRestPoseWithPicturesOnTheirPivots) {
  EXPECT_EQ(puppet->getContentSize(), Size(200, 160));
  Node* body = puppet->getBone("body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->getParent(), puppet.get());
  EXPECT_EQ(puppet->getBone("arm")->getParent(), body);
  EXPECT_EQ(puppet->getBone("arm")->getLocalZOrder(), -1);
  EXPECT_EQ(puppet->getBone("head")->getPosition(), Vec2(0, 80));
  EXPECT_EQ(puppet->getBone("nose"), nullptr);

  puppet->setPosition(10, 10);
  frames(1);
  // The head picture (8 x 4) stands on its joint: bottom centre at (110, 110).
  Sprite* head = puppet->getBonePicture("head");
  ASSERT_TRUE(head->getTexture());
  Rect box = head->getBoundingBox();
  // The box is measured in the space of the bone that holds the picture, so the bone, not the
  // picture, converts its bottom centre to world space.
  EXPECT_EQ(puppet->getBone("head")->convertToWorldSpace(Vec2(box.getMidX(), box.getMinY())), Vec2(110, 110));
  EXPECT_EQ(box.size, Size(8, 4));
}

// The calls add up to 1 + 18 + 1 = 20 frames. Start is reported by the first update after play,
// not by play itself, and complete by the twentieth.
TEST_F(ArmatureTest, OneShotMovementStartsThenCompletesOnceAtItsLastFrame) {
  puppet->getAnimation()->play("wave");
  EXPECT_EQ(puppet->getAnimation()->getCurrentMovementID(), "wave");
  EXPECT_TRUE(events.empty());
  frames(1);
  EXPECT_EQ(events, Events{"wave:start"});
  frames(18);
  EXPECT_EQ(events.size(), 1u);
  frames(1);  // frame 20 of 20
  EXPECT_EQ(events, (Events{"wave:start", "wave:complete"}));
  EXPECT_TRUE(puppet->getAnimation()->isComplete());
  // Another 60 frames, three times the movement's length, show that completion is not reported
  // again and that the final pose stays put.
  frames(60);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(armRotation(), 0);
  EXPECT_FLOAT_EQ(puppet->getBone("head")->getPositionY(), 90);  // holds the last key
}

// The movement is 30 frames long, so 29 frames give only the start and the thirtieth gives the
// first loop. The next 60 add two more, at frames 60 and 90, and 15 further frames land in the
// middle of a loop, where the squash is 1.1 by 0.9.
TEST_F(ArmatureTest, LoopingMovementReportsEveryLoopAndNeverCompletes) {
  puppet->getAnimation()->play("bob");
  frames(29);
  EXPECT_EQ(events, Events{"bob:start"});
  frames(1);
  EXPECT_EQ(events, (Events{"bob:start", "bob:loop"}));
  frames(60);
  EXPECT_EQ(events, (Events{"bob:start", "bob:loop", "bob:loop", "bob:loop"}));
  EXPECT_TRUE(puppet->getAnimation()->isPlaying());
  EXPECT_FLOAT_EQ(puppet->getBone("body")->getScaleX(), 1);  // back at the loop's start
  frames(15);
  EXPECT_FLOAT_EQ(puppet->getBone("body")->getScaleX(), 1.1f);
  EXPECT_FLOAT_EQ(puppet->getBone("body")->getScaleY(), 0.9f);
}

// Easing in squares the progress: at frame 5 of 10 it is 0.5 * 0.5 = 0.25, and 0.25 * 90 = 22.5.
// The way back is linear, so frame 15 gives 45 and frame 19 gives a tenth of 90, which is 9.
TEST_F(ArmatureTest, KeyframeValuesHoldAtTheirFramesAndEaseBetween) {
  struct Case {
    int frame;
    float rotation;
  };
  // Keys: 0 at 0 (easing in from there), 90 at 10, 0 at 20 (linear).
  const Case cases[] = {{0, 0}, {5, 22.5f}, {10, 90}, {15, 45}, {19, 9}};
  for (const Case& c : cases) {
    // Playing the movement that is already running must restart it, since each case counts its
    // frames from zero. Without the restart the case for frame 10 would begin at frame 5 and read
    // 45 instead of 90.
    puppet->getAnimation()->play("wave");
    frames(c.frame);
    EXPECT_NEAR(armRotation(), c.rotation, 1e-3) << "frame " << c.frame;
  }
}

// Calls play from inside the animation's own event callback. The update that reports the
// completion must not overwrite the movement chosen there: wave completes on frame 20, and frame
// 21 reports the start of bob.
TEST_F(ArmatureTest, CompletionCallbackMayPlayTheNextMovement) {
  puppet->getAnimation()->setMovementEventCallFunc([this](Armature* a, MovementEventType type, const std::string& id) {
    // This replaces the fixture's callback and records the enum's number, so 0 is START and 1 is
    // COMPLETE in the list below.
    events.push_back(id + ":" + std::to_string(type));
    if (type == COMPLETE && id == "wave") a->getAnimation()->play("bob");
  });
  puppet->getAnimation()->play("wave");
  frames(21);
  EXPECT_EQ(events, (Events{"wave:0", "wave:1", "bob:0"}));
  EXPECT_EQ(puppet->getAnimation()->getCurrentMovementID(), "bob");
}

TEST_F(ArmatureTest, BlendEasesFromThePreviousPose) {
  puppet->getAnimation()->play("wave");
  frames(10);
  ASSERT_FLOAT_EQ(armRotation(), 90);
  // The second argument is the blend length in frames. The arm goes from 90 to 0 in a straight
  // line over 10 frames, so it still reads 90 right after play, 45 after five frames and 0 after
  // ten.
  puppet->getAnimation()->play("bob", 10);  // bob leaves the arm at rest (0)
  EXPECT_FLOAT_EQ(armRotation(), 90);
  frames(5);
  EXPECT_NEAR(armRotation(), 45, 1e-3);
  frames(5);
  EXPECT_FLOAT_EQ(armRotation(), 0);
}

// A failed play logs one error and leaves the animation idle with an empty movement ID. Index 3 is
// the first one out of range, as index 2 is still valid further down.
TEST_F(ArmatureTest, UnknownMovementLogsAndPlaysNothing) {
  LogCapture log;
  puppet->getAnimation()->play("dance");
  puppet->getAnimation()->playWithIndex(3);
  frames(30);
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("puppet"), std::string::npos);
  EXPECT_NE(log.errors[0].find("\"dance\""), std::string::npos);
  EXPECT_FALSE(puppet->getAnimation()->isPlaying());
  EXPECT_EQ(puppet->getAnimation()->getCurrentMovementID(), "");
  EXPECT_TRUE(events.empty());

  puppet->getAnimation()->playWithIndex(2);
  EXPECT_EQ(puppet->getAnimation()->getCurrentMovementID(), "fade");
  // No frame has run since play, so the start event is still pending; stop must discard it along
  // with the movement, and the 30 frames that follow report nothing.
  puppet->getAnimation()->stop();
  frames(30);
  EXPECT_EQ(puppet->getAnimation()->getCurrentMovementID(), "");
  EXPECT_TRUE(events.empty());
}

TEST_F(ArmatureTest, UnregisteredArmatureIsNotCreated) {
  LogCapture log;
  EXPECT_EQ(Armature::create("nobody"), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("\"nobody\""), std::string::npos);
}

// Each case carries one fault and must log exactly one line, holding both the file's path and the
// words in the third column. A parser that went on after the first fault, or that gave up
// silently, would fail the count.
TEST_F(ArmatureTest, BadFilesLogOneLineAndRegisterNothing) {
  const char* bone = R"({"name": "b"})";
  // Wraps the given bones and movements in an otherwise valid armature, so that the fault under
  // test is the only one in the text.
  auto file = [&](const std::string& bones, const std::string& movements) {
    return R"({"armature": "bad", "bones": [)" + bones + R"(], "movements": [)" + movements + "]}";
  };
  // Entry 0 is written here and the loop adds 1 to 256, which makes 257 entries, one over the
  // limit. Names are unique and every movement has its frames, so no other rule can fail first.
  std::string manyBones = R"({"name": "b0"})", manyMovements = R"({"name": "m0", "frames": 1})";
  for (int i = 1; i <= 256; ++i) {
    manyBones += R"(, {"name": "b)" + std::to_string(i) + R"("})";
    manyMovements += R"(, {"name": "m)" + std::to_string(i) + R"(", "frames": 1})";
  }
  // Tracks and keys are counted from 1 in the messages: in "keys out of order" the pair [2, 0] is
  // key 2. The two number cases differ in kind: 1e400 does not fit a double and fails while the
  // JSON is read, while 1e39 fits a double but not a float (about 3.4e38 at most) and fails when
  // the field is converted.
  const std::string cases[][3] = {
      // what, file, fault
      {"malformed", R"({"armature": "bad", )", "malformed JSON"},
      {"no name", R"({"bones": [{"name": "b"}]})", "\"armature\""},
      {"no bones", R"({"armature": "bad", "bones": []})", "\"bones\""},
      {"unknown parent", file(R"({"name": "b", "parent": "a"})", ""), "bone \"b\": parent \"a\""},
      {"twin bones", file(std::string(bone) + "," + bone, ""), "two bones are named \"b\""},
      {"no frames", file(bone, R"({"name": "m"})"), "movement \"m\": missing \"frames\""},
      {"unknown bone", file(bone, R"({"name": "m", "frames": 5, "tracks": [{"bone": "x", "property": "rotation",
         "keys": [[0, 1]]}]})"),
       "track 1: no bone named \"x\""},
      {"keys out of order", file(bone, R"({"name": "m", "frames": 5, "tracks": [{"bone": "b", "property": "rotation",
         "keys": [[3, 1], [2, 0]]}]})"),
       "key 2 does not come after"},
      {"key past the end", file(bone, R"({"name": "m", "frames": 5, "tracks": [{"bone": "b", "property": "rotation",
         "keys": [[0, 1], [9, 0]]}]})"),
       "key 2: frame 9 lies outside"},
      {"position not a pair", file(bone, R"({"name": "m", "frames": 5, "tracks": [{"bone": "b",
         "property": "position", "keys": [[0, 1]]}]})"),
       "a position must be [x, y]"},
      {"unknown property", file(bone, R"({"name": "m", "frames": 5, "tracks": [{"bone": "b", "property": "skew",
         "keys": [[0, 1]]}]})"),
       "\"skew\""},
      {"typo", file(R"({"name": "b", "positon": [1, 2]})", ""), "unknown key \"positon\""},
      {"too many bones", file(manyBones, ""), "\"bones\" lists more than 256"},
      {"too many movements", file(bone, manyMovements), "\"movements\" lists more than 256"},
      {"past any number", R"({"armature": "bad", "frameRate": 1e400, "bones": [{"name": "b"}]})",
       "malformed JSON: number overflow"},
      {"past a float", file(R"({"name": "b", "rotation": 1e39})", ""), "\"rotation\" is out of range"},
      {"too deep", file(std::string(300, '[') + std::string(300, ']'), ""), "JSON nests deeper than 256 levels"},
      // Either would wrap a loop countless times in one update.
      {"too fast", R"({"armature": "bad", "frameRate": 1e30, "bones": [{"name": "b"}]})", "at most 1000"},
      {"under a frame", file(bone, R"({"name": "m", "frames": 1e-30, "loop": true})"), "at least 1"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(parseArmatureData(c[1], "armature/bad/bad.ExportJson")) << c[0];
    ASSERT_EQ(log.errors.size(), 1u) << c[0];
    EXPECT_NE(log.errors[0].find("armature/bad/bad.ExportJson: "), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c[2]), std::string::npos) << log.errors[0];
  }

  // The same promise is checked through the manager, which reads from disk: one path does not
  // exist and the other holds a number no double can store. Both must return false and log one
  // line that names the path.
  TempDir dir;
  FileUtils::getInstance()->addSearchPath(dir.path());
  dir.write("armature/huge/huge.ExportJson", R"({"armature": "huge", "frameRate": 1e400, "bones": [{"name": "b"}]})");
  for (const char* path : {"armature/none/none.ExportJson", "armature/huge/huge.ExportJson"}) {
    LogCapture log;
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos);
  }
}

// Loads the real content and checks what callers depend on: both armatures load without an error,
// and the girl has one looping movement and one that plays once.
TEST_F(ArmatureTest, ShippedArmaturesHaveTheMovementsTheGamePlays) {
  FileUtils::getInstance()->addSearchPath(DRUPELLE_SOURCE_DIR "/content");
  LogCapture log;
  auto* manager = ArmatureDataManager::getInstance();
  ASSERT_TRUE(manager->addArmatureFileInfo("armature/cat_choujiang2/cat_choujiang2.ExportJson"));
  ASSERT_TRUE(manager->addArmatureFileInfo("armature/girl/girl.ExportJson"));
  // gtest evaluates the streamed message only when the check fails, so errors[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(log.errors.empty()) << log.errors[0];

  auto girl = manager->getArmatureData("girl");
  ASSERT_TRUE(girl);
  ASSERT_TRUE(girl->findMovement("yuandihuxi"));
  EXPECT_TRUE(girl->findMovement("yuandihuxi")->loop);
  ASSERT_TRUE(girl->findMovement("tiaoyue"));
  EXPECT_FALSE(girl->findMovement("tiaoyue")->loop);
  auto cat = manager->getArmatureData("cat_choujiang2");
  ASSERT_TRUE(cat);
  EXPECT_FALSE(cat->movements.empty());
  for (const auto* data : {girl.get(), cat.get()})
    for (const BoneData& b : data->bones)
      if (!b.picture.empty()) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means "begins with". Each picture must therefore lie in its own armature's folder; bones
        // without a picture are skipped.
        EXPECT_EQ(b.picture.rfind("armature/" + data->name + "/", 0), 0u) << b.picture;
      }
}

}  // namespace
