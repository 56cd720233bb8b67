#pragma once
// The loop of the browser page: one frame per animation frame of the
// page's canvas ("#canvas"), drawn with WebGL 2. Pointer input (mouse,
// touch, pen) is the one finger: the first pointer down owns it until it
// lifts; Escape and the browser's back are the back key (KEY_BACK),
// Backspace KEY_BACKSPACE. A hidden page is the background: the game's
// hooks run, the settings are flushed and nothing is drawn until the page
// shows again. The canvas's size in device pixels is the frame size. The
// page has one thread: pictures asked for asynchronously are decoded in a
// share of each frame. A lost WebGL context is drawn on again when the
// browser restores it.
//
// run() returns once the page's animation frames drive the game; the game
// goes on after main() returns. The frame hook ending the run stops the
// frames and calls the end handler with the exit code.
#include <functional>
#include <memory>

#include "engine/platform/MainLoop.h"

namespace engine {

class UnchangedFrameFilter;
class WebGlRenderer;

class WebLoop : public MainLoop {
 public:
  WebLoop();
  ~WebLoop() override;

  // Fits the canvas to the window and returns its size in device pixels:
  // the frame size for the view. A fixed size (both > 0) is kept as it is.
  static Size fitCanvas(int fixedWidth = 0, int fixedHeight = 0);

  int run(Application& app) override;

  // As on the desktop: off, each frame advances by the real time since the
  // last; on, by the director's interval, so a scripted run repeats exactly.
  void setFixedTimeStep(bool fixed) { fixedTimeStep_ = fixed; }
  // With fixed steps: as many frames per animation frame as fit in a few
  // milliseconds (scripts run faster than real time); else one.
  void setFastForward(bool fast) { fastForward_ = fast; }
  void setEndHandler(std::function<void(int exitCode)> onEnd) { onEnd_ = std::move(onEnd); }

  // The page's events, delivered by the input glue.
  void pointer(TouchPhase phase, float x, float y);
  // A released key, by the page's key code (Escape, Backspace).
  void keyReleased(int domKeyCode);
  void visibilityChanged(bool hidden);
  void resized(int width, int height);

 private:
  // The drawing on the current context; false (one error line) without.
  bool makeRenderer();
  static int onAnimationFrame(double time, void* loop);
  bool tick(double now);
  bool frame(double dt);
  void end(int exitCode);

  std::unique_ptr<WebGlRenderer> renderer_;
  std::unique_ptr<UnchangedFrameFilter> unchanged_;
  std::function<void(int)> onEnd_;
  double last_ = -1;
  bool fixedTimeStep_ = false;
  bool fastForward_ = false;
  bool running_ = false;
};

}  // namespace engine
