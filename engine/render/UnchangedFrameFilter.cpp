#include "engine/render/UnchangedFrameFilter.h"

#include <cstring>

namespace engine {

static_assert(sizeof(Vertex) == 20, "vertices are compared bytewise; they must have no padding");

bool drawsTheSame(const DisplayList& a, const DisplayList& b) {
  const auto &ca = a.commands(), &cb = b.commands();
  if (ca.size() != cb.size() || a.vertices().size() != b.vertices().size()) return false;
  for (size_t i = 0; i < ca.size(); ++i) {
    const DrawCommand &x = ca[i], &y = cb[i];
    if (x.kind != y.kind || x.texture.get() != y.texture.get() || x.first != y.first || x.count != y.count ||
        x.blend != y.blend || x.inverted != y.inverted || x.clipRects.size() != y.clipRects.size())
      return false;
    for (size_t r = 0; r < x.clipRects.size(); ++r)
      if (!x.clipRects[r].equals(y.clipRects[r])) return false;
  }
  // Bytewise is stricter than == only for -0 and NaN: then we merely draw again.
  return a.vertices().empty() ||
         std::memcmp(a.vertices().data(), b.vertices().data(), a.vertices().size() * sizeof(Vertex)) == 0;
}

void UnchangedFrameFilter::present(const DisplayList& list, const View& view) {
  if (valid_ && view.getFrameSize() == lastFrame_ && view.getDesignResolutionSize() == lastDesign_ &&
      drawsTheSame(list, last_)) {
    ++skipped_;
    return;
  }
  inner_.present(list, view);
  // The copy holds its textures, so an equal pointer later is the same texture.
  last_ = list;
  lastFrame_ = view.getFrameSize();
  lastDesign_ = view.getDesignResolutionSize();
  valid_ = true;
}

}  // namespace engine
