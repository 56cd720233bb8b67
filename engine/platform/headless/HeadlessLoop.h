#pragma once
// The loop without a window: fixed frames of the director's interval
// (1/60 s), driven by the frame hook or directly by a test. Nothing is
// drawn per frame; the director keeps each frame's display list, and
// screenshots rasterise it on demand through the frame capture.
#include "engine/platform/MainLoop.h"

namespace engine {

class HeadlessLoop : public MainLoop {
 public:
  // Launches, then advances one frame per frame-hook call until the hook
  // says stop or quit() is called. Without a frame hook it returns right
  // after launching: nothing would ever end the run.
  int run(Application& app) override;

  // For tests that drive the loop by hand: launch, frames, terminate.
  bool start(Application& app) { return launch(app); }
  void advanceFrames(int n);
  void finish() { terminate(); }
};

}  // namespace engine
