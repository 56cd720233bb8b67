#pragma once
// Passes a frame on to the real backend only when it differs from the last
// one shown (or the window asked for a redraw): a still screen then costs
// no drawing and no presenting, only the scene walk. The window keeps the
// picture it has.
#include "engine/render/DisplayList.h"
#include "engine/scene/Director.h"

namespace engine {

class UnchangedFrameFilter : public RenderBackend {
 public:
  // `inner` must outlive the filter.
  explicit UnchangedFrameFilter(RenderBackend& inner) : inner_(inner) {}

  void present(const DisplayList& list, const View& view) override;
  // The next frame is shown even if it is the same (window exposed, resized).
  void invalidate() { valid_ = false; }
  uint64_t getSkippedFrames() const { return skipped_; }

 private:
  RenderBackend& inner_;
  DisplayList last_;
  Size lastFrame_, lastDesign_;
  bool valid_ = false;
  uint64_t skipped_ = 0;
};

// Same triangles, textures, blending and clips (which node drew them aside).
bool drawsTheSame(const DisplayList& a, const DisplayList& b);

}  // namespace engine
