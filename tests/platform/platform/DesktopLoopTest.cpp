/*
 * Runs the SDL desktop loop from launch to exit without a display, once per video driver. The
 * launch callback builds the view, the scene and the input listeners, which record touches, key
 * codes and time steps in the fixture. A frame hook acts as the script: it pushes events into
 * SDL's own queue at chosen frames, so they take the same way in as real input. Most checks wait
 * until run() has returned, since only then is the recording complete.
 */
#include "engine/platform/sdl/DesktopLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/EventDispatcher.h"
#include "support/ParamName.h"
#include "support/RecordingApplication.h"

using namespace engine;

namespace {

// SDL's window drivers that need no display: "dummy" has no GPU (frames are
// rasterised by us), "offscreen" may have one through EGL.
class DesktopLoopTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", GetParam(), 1);
    Director::getInstance()->reset();
    app.onLaunch = [this] {
      auto view = View::create("Window Title");
      view->setFrameSize(480, 800);
      view->setDesignResolutionSize(768, 1280, ResolutionPolicy::SHOW_ALL);
      director()->setView(view);
      auto scene = Scene::create();
      director()->runWithScene(scene);
      scene->schedule([this](float dt) { steps.push_back(dt); }, 0, "steps");
      listenToInput();
    };
  }
  // The callbacks capture the fixture while the Director is a singleton that outlives it, so it is
  // reset before the fixture's members go.
  void TearDown() override { Director::getInstance()->reset(); }

  static Director* director() { return Director::getInstance(); }
  void listenToInput() {
    auto touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch* t, Event*) {
      touches.push_back(t->getLocation());
      // Returning true claims the touch; without it the move and the end would not be delivered.
      return true;
    };
    touch->onTouchMoved = [this](Touch* t, Event*) { touches.push_back(t->getLocation()); };
    touch->onTouchEnded = [this](Touch* t, Event*) { touches.push_back(t->getLocation()); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(touch, -1);
    auto keyboard = EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](int code, Event*) { keys.push_back(code); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(keyboard, -1);
  }
  // SDL_PushEvent copies the event, so a local is enough. It returns 1 when queued, 0 when
  // filtered out and a negative number on error, hence the exact comparison.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so each type fills its own member. The motion state stays zero even in
    // a drag; only the button press pushed earlier marks it as one.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    push(e);
  }
  void pushKeyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    push(e);
  }
  void pushWindow(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w, e.window.data2 = h;
    push(e);
  }

  RecordingApplication app;
  DesktopLoop loop;
  std::vector<Vec2> touches;
  std::vector<int> keys;
  std::vector<float> steps;
};

// One scripted run through the frame hook: events pushed in one frame are
// handled before the next.
TEST_P(DesktopLoopTest, WindowInputBackgroundAndCloseReachTheGame) {
  loop.setFixedTimeStep(true);
  int frame = 0;
  uint64_t framesBeforeBackground = 0, framesInBackground = 0;
  // The hook also runs while the window is minimised, which is how frame 5 can restore it.
  // Returning false would end the run.
  loop.setFrameHook([&] {
    switch (++frame) {
      case 1: {
        SDL_Window* window = loop.getWindow();
        EXPECT_STREQ(SDL_GetWindowTitle(window), "Window Title");
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 480);
        EXPECT_EQ(h, 800);
        if (std::string(GetParam()) == "dummy") {
          EXPECT_FALSE(loop.usesGpuRenderer());
        }
        pushMouse(SDL_MOUSEMOTION, 10, 10);  // no button: not a touch
        pushMouse(SDL_MOUSEBUTTONDOWN, 240, 400);
        pushMouse(SDL_MOUSEMOTION, 480, 0);
        pushMouse(SDL_MOUSEBUTTONUP, 480, 0);
        pushKeyUp(SDLK_ESCAPE);
        pushKeyUp(SDLK_BACKSPACE);
        pushKeyUp(SDLK_a);
        pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        framesBeforeBackground = director()->getTotalFrames();
        break;
      }
      case 5:
        framesInBackground = director()->getTotalFrames() - framesBeforeBackground;
        pushWindow(SDL_WINDOWEVENT_RESTORED);
        break;
      // Two frames after the restore is pushed, so the game is in the foreground again when the
      // resize arrives.
      case 7: pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 800); break;
      case 8: {
        const View* view = director()->getView();
        EXPECT_EQ(view->getFrameSize(), Size(960, 800));
        EXPECT_EQ(view->getDesignResolutionSize(), Size(768, 1280));  // the design stays, fitted anew
        // SHOW_ALL takes the smaller of 960 / 768 = 1.25 and 800 / 1280 = 0.625. The design is
        // then 768 * 0.625 = 480 pixels wide, leaving (960 - 480) / 2 = 240 on each side.
        EXPECT_FLOAT_EQ(view->getScale(), 0.625f);
        EXPECT_FLOAT_EQ(view->getViewportRect().getMinX(), 240);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
        break;
      }
      default: break;
    }
    return frame < 100;  // a safety net: the pushed close should end the run
  });
  ASSERT_EQ(loop.run(app), 0);

  // Stopping at 8 rather than 100 shows that the quit event ended the run, not the limit in the
  // hook.
  EXPECT_EQ(frame, 8);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground", "terminate"}));
  EXPECT_EQ(framesInBackground, 1u);  // frame 1 itself; none while minimised
  ASSERT_EQ(touches.size(), 3u);
  // Window y runs down and design y runs up, at scale 480 / 768 = 0.625: (240, 400) becomes 240 /
  // 0.625 = 384 and (800 - 400) / 0.625 = 640. The corner (480, 0) becomes (768, 1280).
  EXPECT_EQ(touches[0], Vec2(384, 640));
  EXPECT_EQ(touches[1], Vec2(768, 1280));
  EXPECT_EQ(touches[2], Vec2(768, 1280));
  // Three key releases were pushed but two codes are expected: one of the keys must not reach the
  // listener.
  EXPECT_EQ(keys, (std::vector<int>{6, 56}));
  ASSERT_FALSE(steps.empty());
  for (float dt : steps) EXPECT_FLOAT_EQ(dt, 1.0f / 60);
  EXPECT_EQ(loop.getWindow(), nullptr);
  EXPECT_EQ(director()->getRenderBackend(), nullptr);
}

TEST_P(DesktopLoopTest, FailedLaunchOpensNoWindowAndExitsWithOne) {
  app.launchSucceeds = false;
  bool hookCalled = false;
  // The assignment is also the return value, so a hook that did run would set the flag and ask to
  // go on.
  loop.setFrameHook([&] { return hookCalled = true; });
  EXPECT_EQ(loop.run(app), 1);
  EXPECT_FALSE(hookCalled);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"launch"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, DesktopLoopTest, ::testing::Values("dummy", "offscreen"), ParamName());

}  // namespace
