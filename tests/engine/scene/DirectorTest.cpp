/*
 * Tests the director's frame loop: when scenes are swapped and freed, when time advances, and when
 * the display list is built. Most tests hang nodes in the fixture's scene, run frames and read
 * counters the nodes keep. The last one needs no director and checks how a view maps window pixels
 * to design coordinates.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct TrackedScene : Scene {
  static int alive;
  TrackedScene() { ++alive; }
  ~TrackedScene() override { --alive; }
};
int TrackedScene::alive = 0;

using DirectorTest = EngineFixture;

TEST_F(DirectorTest, ReplacedSceneOutlivesTheCallbackThatReplacedIt) {
  auto* director = Director::getInstance();
  auto old = createNode<TrackedScene>();
  director->replaceScene(old);
  frames(1);
  ASSERT_EQ(director->getRunningScene(), old.get());
  bool touchedAfterReplace = false;
  TrackedScene* raw = old.get();
  old->scheduleOnce(
      [&](float) {
        director->replaceScene(Scene::create());
        // Still alive and attached while this callback runs.
        touchedAfterReplace = raw->isRunning() && TrackedScene::alive == 1;
      },
      0, "switch");
  // Gives up the test's own reference. With it the old scene would survive the switch and the
  // final count would be 1, not 0. From here raw may be followed only while the callback runs;
  // afterwards just its address is compared.
  old.reset();
  frames(1);
  EXPECT_TRUE(touchedAfterReplace);
  EXPECT_NE(director->getRunningScene(), raw);
  EXPECT_EQ(TrackedScene::alive, 0);
}

TEST_F(DirectorTest, StoppedAnimationAdvancesNothing) {
  auto* director = Director::getInstance();
  auto node = Node::create();
  scene->addChild(node);
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, 0, "t");
  director->stopAnimation();
  frames(5);
  director->startAnimation();
  frames(2);
  EXPECT_EQ(ticks, 2);
}

// A node that counts the times it is drawn.
struct CountedDraws : Node {
  int draws = 0;
  void draw(DisplayList&, const VisitState&) override { ++draws; }
};

TEST_F(DirectorTest, WithoutABackendFramesDrawOnlyWhenTheListIsAskedFor) {
  auto* director = Director::getInstance();
  auto back = createNode<CountedDraws>(), front = createNode<CountedDraws>();
  // The front node is added first, so its higher draw order can only come from z.
  scene->addChild(front, 2);
  scene->addChild(back, 1);
  frames(3);
  EXPECT_EQ(back->draws + front->draws, 0);
  EXPECT_GT(front->getDrawOrder(), back->getDrawOrder()) << "touches still know what is in front";
  EXPECT_GT(back->getDrawOrder(), 0u);
  front->setVisible(false);
  frames(1);
  // A hidden node loses its place: 0 means it was not visited in the last frame.
  EXPECT_EQ(front->getDrawOrder(), 0u);

  director->getDisplayList();
  director->getDisplayList();
  EXPECT_EQ(back->draws, 1) << "built once when asked, then kept until the next frame";
  frames(1);
  EXPECT_EQ(back->draws, 1);

  struct Counting : RenderBackend {
    void present(const DisplayList&, const View&) override { ++shown; }
    int shown = 0;
  } backend;
  director->setView(View::create("drawn"));
  director->setRenderBackend(&backend);
  frames(2);
  // One draw from the request above plus one for each of the two frames with a backend.
  EXPECT_EQ(back->draws, 3);
  EXPECT_EQ(backend.shown, 2);
  // The backend is a local variable, so the director must let go of it before the test returns.
  director->setRenderBackend(nullptr);
}

TEST(ViewFit, ShowAllCentresTheDesignAreaAndMapsFramePixels) {
  auto view = View::create("t");
  view->setFrameSize(480, 1000);
  view->setDesignResolutionSize(480, 800, ResolutionPolicy::SHOW_ALL);
  // The scale is the smaller of 480/480 and 1000/800, so 1. The 200 spare pixels in height are
  // split, 100 below and 100 above.
  EXPECT_FLOAT_EQ(view->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(view->getViewportRect().getMinY(), 100);
  Vec2 d = view->framePointToDesign({240, 500});  // frame centre, y down
  EXPECT_FLOAT_EQ(d.x, 240);
  // Frame y runs down and design y runs up: 1000 - 500 = 500 from the bottom, less the 100 margin,
  // gives 400.
  EXPECT_FLOAT_EQ(d.y, 400);
  Vec2 back = view->designPointToFrame(d);
  EXPECT_FLOAT_EQ(back.y, 500);
}

}  // namespace
