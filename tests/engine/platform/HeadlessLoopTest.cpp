/*
 * Runs the loop that drives the engine without a window, and checks how launch, frames, background
 * changes and termination follow one another. A recording application notes each lifecycle call,
 * while the director's counters and view show what the loop did. Some tests let run() go from
 * launch to exit with a hook deciding when to stop; others call start() and then step frames or
 * inject input themselves.
 */
#include "engine/platform/headless/HeadlessLoop.h"

#include <gtest/gtest.h>

#include "engine/platform/KeyCode.h"
#include "engine/scene/EventDispatcher.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingApplication.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class HeadlessLoopTest : public EngineFixture {
 protected:
  static Director* director() { return Director::getInstance(); }
  // A 480 x 800 frame showing a 768 x 1280 design area, as the game fits it.
  static void useGameView() {
    auto view = View::create("test");
    view->setFrameSize(480, 800);
    // Both axes scale by the same factor, 480 / 768 = 800 / 1280 = 0.625, so the design area fills
    // the frame with no bars.
    view->setDesignResolutionSize(768, 1280, ResolutionPolicy::SHOW_ALL);
    director()->setView(view);
  }
  RecordingApplication app;
  HeadlessLoop loop;
};

TEST_F(HeadlessLoopTest, RunAdvancesOneFramePerHookCallUntilTheHookSaysStop) {
  int hookCalls = 0;
  // The hook is asked before each frame. Its fourth call returns false, so four calls give three
  // frames.
  loop.setFrameHook([&] { return ++hookCalls < 4; });
  EXPECT_EQ(loop.run(app), 0);
  EXPECT_EQ(hookCalls, 4);
  EXPECT_EQ(director()->getTotalFrames(), 3u);
  EXPECT_EQ(app.calls, (Calls{"launch", "terminate"}));
}

TEST_F(HeadlessLoopTest, QuitFromInsideAFrameEndsTheRunAfterThatFrame) {
  int hookCalls = 0;
  loop.setFrameHook([&] {
    // The quit comes in the second call, and although the hook then returns true, no second frame
    // is counted.
    if (++hookCalls == 2) loop.quit();
    return true;
  });
  loop.run(app);
  EXPECT_EQ(director()->getTotalFrames(), 1u);
}

TEST_F(HeadlessLoopTest, AGameThatCannotGoOnEndsTheRunWithItsCode) {
  int hookCalls = 0;
  loop.setFrameHook([&] {
    if (++hookCalls == 2) {
      director()->end(3);
      director()->end(5);  // the first request stands
    }
    return true;
  });
  EXPECT_EQ(loop.run(app), 3);
  EXPECT_EQ(director()->getTotalFrames(), 1u);
  EXPECT_EQ(app.calls, (Calls{"launch", "terminate"})) << "the store is still flushed";
  // The end code lives in the director and outlasts the run, so it takes a reset to bring it back
  // to 0.
  director()->reset();
  EXPECT_EQ(director()->getEndCode(), 0);
}

TEST_F(HeadlessLoopTest, FailedLaunchExitsWithOneAndNeitherRunsFramesNorTerminates) {
  LogCapture logs;
  app.launchSucceeds = false;
  bool hookCalled = false;
  // The assignment both marks the call and returns true, so the hook itself would never stop the
  // loop.
  loop.setFrameHook([&] { return hookCalled = true; });
  EXPECT_EQ(loop.run(app), 1);
  EXPECT_FALSE(hookCalled);
  // A launch that failed is not paired with a terminate call.
  EXPECT_EQ(app.calls, (Calls{"launch"}));
  EXPECT_EQ(logs.errors.size(), 1u);
}

TEST_F(HeadlessLoopTest, LaunchKeepsTheGamesViewOrMakesTheDefaultFrame) {
  ASSERT_TRUE(loop.start(app));
  ASSERT_NE(director()->getView(), nullptr);
  EXPECT_EQ(director()->getView()->getFrameSize(), Size(480, 800));

  // The reset drops the default view made above. Without it the second start would find a view
  // already in place.
  director()->reset();
  app.onLaunch = [] {
    auto view = View::create("wide");
    view->setFrameSize(720, 1280);
    director()->setView(view);
  };
  HeadlessLoop second;
  ASSERT_TRUE(second.start(app));
  EXPECT_EQ(director()->getView()->getTitle(), "wide");
}

TEST_F(HeadlessLoopTest, TouchesArriveInDesignCoordinatesAndKeysAsGiven) {
  // The view has to be set before start(), which would otherwise make its own default frame.
  useGameView();
  ASSERT_TRUE(loop.start(app));
  std::vector<Vec2> touches;
  auto listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch* t, Event*) {
    touches.push_back(t->getLocation());
    return true;
  };
  listener->onTouchMoved = [&](Touch* t, Event*) { touches.push_back(t->getLocation()); };
  listener->onTouchEnded = [&](Touch* t, Event*) { touches.push_back(t->getLocation()); };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
  std::vector<int> keys;
  auto keyboard = EventListenerKeyboard::create();
  keyboard->onKeyReleased = [&](int code, Event*) { keys.push_back(code); };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(keyboard, -1);

  loop.injectTouch(TouchPhase::Began, {0, 800});    // bottom-left of the frame
  loop.injectTouch(TouchPhase::Moved, {240, 400});  // centre
  loop.injectTouch(TouchPhase::Ended, {480, 0});    // top-right
  loop.injectKeyRelease(KEY_BACK);

  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0], Vec2(0, 0));
  // Frame coordinates run down from the top and design coordinates run up from the bottom. The
  // centre becomes 240 / 0.625 = 384 and (800 - 400) / 0.625 = 640.
  EXPECT_EQ(touches[1], Vec2(384, 640));
  EXPECT_EQ(touches[2], Vec2(768, 1280));
  EXPECT_EQ(keys, std::vector<int>{6});
}

TEST_F(HeadlessLoopTest, BackgroundStopsFramesUntilForegroundAndEachChangeCallsOnce) {
  ASSERT_TRUE(loop.start(app));
  loop.advanceFrames(2);
  loop.enterBackground();
  loop.enterBackground();
  // Frames asked for in the background are dropped and not saved up: the total stays at 2 here and
  // goes to 3 after the return.
  loop.advanceFrames(5);
  EXPECT_EQ(director()->getTotalFrames(), 2u);
  loop.enterForeground();
  loop.enterForeground();
  loop.advanceFrames(1);
  EXPECT_EQ(director()->getTotalFrames(), 3u);
  loop.finish();
  loop.finish();
  // Entering the background, returning and finishing were each requested twice, yet each is passed
  // on once.
  EXPECT_EQ(app.calls, (Calls{"launch", "background", "foreground", "terminate"}));
}

TEST_F(HeadlessLoopTest, ScreenshotWithoutACaptureIsOneErrorLine) {
  LogCapture logs;
  ASSERT_TRUE(loop.start(app));
  EXPECT_FALSE(loop.saveScreenshot("frame.png"));
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_NE(logs.errors[0].find("frame.png"), std::string::npos);
}

}  // namespace
