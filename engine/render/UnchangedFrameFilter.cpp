/*
 * Compares each frame once, and that result decides whether the frame is forwarded or counted as
 * skipped.
 */
#include "engine/render/UnchangedFrameFilter.h"

namespace engine {

void UnchangedFrameFilter::present(const DisplayList& list, const View& view) {
  if (damage_.compare(list, FrameMapping(view)).empty()) {
    ++skipped_;
    return;
  }
  inner_.present(list, view);
}

}  // namespace engine
