#include "engine/actions/NodeActions.h"

namespace engine {

namespace {
// A node with more than one action mostly plays a timeline's few tracks.
constexpr size_t kRoomOfMore = 3;
}  // namespace

void NodeActions::pushMore(const RunningAction& running) {
  if (!more_) {
    more_ = new More;
    more_->items.reserve(kRoomOfMore);
  }
  more_->items.push_back(running);
}

void NodeActions::shrinkTo(size_t count) {
  if (count == 0) first_ = RunningAction{nullptr, 0};
  if (more_) more_->items.resize(count > 1 ? count - 1 : 0, RunningAction{nullptr, 0});
}

}  // namespace engine
