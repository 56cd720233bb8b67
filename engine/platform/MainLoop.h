#pragma once
// What the desktop and headless loops share: the application hooks in
// their order, a per-frame hook (the script driver), input injected in
// frame pixels, and screenshots of the current frame.
//
// The game's main builds a loop, optionally gives the director a View with
// the frame size it wants (otherwise the game's launch hook makes one; a
// loop that still finds none makes a 480 x 800 one), and calls run():
//
//   engine::HeadlessLoop loop;            // or engine::DesktopLoop
//   loop.setFrameCapture(&offscreen);     // headless screenshots
//   loop.setFrameHook([&] { return script.step(loop); });
//   return loop.run(app);
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

namespace engine {

class FrameCapture;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class MainLoop {
 public:
  // Called once per frame before the director's frame; false ends the run.
  using FrameHook = std::function<bool()>;

  virtual ~MainLoop() = default;

  // Launches `app`, then runs frames until quit(), the frame hook returns
  // false, the game asks the director to end or the window closes; calls
  // applicationWillTerminate at the end. Returns the exit code: 0, 1 when
  // launching failed, or the code the game asked the director to end with.
  virtual int run(Application& app) = 0;
  void quit() { quitRequested_ = true; }
  bool isQuitRequested() const { return quitRequested_; }

  void setFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }
  bool hasFrameHook() const { return bool(frameHook_); }

  // Input as the window would deliver it: frame pixels, origin top-left.
  void injectTouch(TouchPhase phase, const Vec2& framePixel);
  void injectKeyRelease(int keyCode);

  // The application's background hooks, once per change of state.
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return inBackground_; }

  // Writes the director's last frame as PNG through the frame capture.
  bool saveScreenshot(const std::string& path);
  void setFrameCapture(FrameCapture* capture) { capture_ = capture; }

 protected:
  // applicationDidFinishLaunching, then makes sure the director has a view.
  bool launch(Application& app);
  // applicationWillTerminate, once, if launched.
  void terminate();
  // The frame hook's verdict (true without a hook); false also on quit()
  // and once the director was asked to end.
  bool continueAfterFrameHook();

 private:
  Application* app_ = nullptr;
  FrameHook frameHook_;
  FrameCapture* capture_ = nullptr;
  bool quitRequested_ = false;
  bool inBackground_ = false;
};

}  // namespace engine
