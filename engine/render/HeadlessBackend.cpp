/*
 * Copies each presented list over the previous one, ignoring the view.
 */
#include "engine/render/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::present(const DisplayList& list, const View&) {
  last_ = list;
  ++frames_;
}

}  // namespace engine
