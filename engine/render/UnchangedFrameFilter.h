#pragma once
// Passes a frame on to the real backend only when it differs from the last
// one shown (or the window asked for a redraw): a still screen then costs
// no drawing and no presenting, only the scene walk and the comparison.
// The window keeps the picture it has.
#include "engine/render/FrameDamage.h"
#include "engine/scene/Director.h"

namespace engine {

class UnchangedFrameFilter : public RenderBackend {
 public:
  // `inner` must outlive the filter.
  explicit UnchangedFrameFilter(RenderBackend& inner) : inner_(inner) {}

  void present(const DisplayList& list, const View& view) override;
  // The next frame is shown even if it is the same (window exposed, resized).
  void invalidate() override { damage_.invalidate(); }
  uint64_t getSkippedFrames() const { return skipped_; }

 private:
  RenderBackend& inner_;
  FrameDamage damage_;
  uint64_t skipped_ = 0;
};

}  // namespace engine
