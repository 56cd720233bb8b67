/*
 * Keeps all listeners in one list and, for each touch began or key event, builds a sorted copy of
 * the matching type to call through. The listeners that claim a touch are stored in claimed_, and
 * its moves and end go to them alone, in claim order. Removal only flags a listener; sweep()
 * erases it once no dispatch is running, and deliverable() turns it away until then.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
  return RefPtr<EventListenerTouchOneByOne>::adopt(new EventListenerTouchOneByOne());
}

RefPtr<EventListenerKeyboard> EventListenerKeyboard::create() {
  return RefPtr<EventListenerKeyboard>::adopt(new EventListenerKeyboard());
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* l, Node* node) {
  if (!l || !node) return;
  node->listened_ = true;  // it tells us when it dies
  l->node_ = node;
  l->fixedPriority_ = 0;
  l->removed_ = false;
  l->order_ = nextOrder_++;
  listeners_.emplace_back(l);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* l, int priority) {
  if (!l) return;
  l->node_ = nullptr;
  // 0 marks a scene-graph listener, which needs a running node; stored as 0, this one has no node
  // and would never be delivered to, so it becomes 1.
  l->fixedPriority_ = priority == 0 ? 1 : priority;
  l->removed_ = false;
  l->order_ = nextOrder_++;
  listeners_.emplace_back(l);
}

void EventDispatcher::removeEventListener(EventListener* l) {
  if (!l) return;
  l->removed_ = true;
  l->node_ = nullptr;
  sweep();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  for (auto& l : listeners_)
    if (l->node_ == node) {
      l->removed_ = true;
      l->node_ = nullptr;
    }
  sweep();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& l : listeners_) {
    l->removed_ = true;
    l->node_ = nullptr;
  }
  claimed_.clear();
  sweep();
}

void EventDispatcher::sweep() {
  // A counter rather than a flag, because a callback may start another dispatch; the outermost one
  // does the erasing.
  if (dispatching_ > 0) return;
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [](const RefPtr<EventListener>& l) { return l->removed_; }),
      listeners_.end());
}

bool EventDispatcher::deliverable(const EventListener* l) const {
  if (l->removed_ || !l->isEnabled()) return false;
  // Fixed-priority listeners have no node, so the running test is skipped for them.
  if (l->fixedPriority_ != 0) return true;
  return l->node_ && l->node_->isRunning();
}

// Returns references in a separate vector, so callbacks can add or remove listeners while the
// caller loops. One added during an event first hears the next event.
template <class L>
std::vector<RefPtr<L>> EventDispatcher::ordered() const {
  std::vector<RefPtr<L>> out;
  for (auto& l : listeners_)
    if (auto* typed = dynamic_cast<L*>(l.get())) out.emplace_back(typed);
  std::stable_sort(out.begin(), out.end(), [](const RefPtr<L>& a, const RefPtr<L>& b) {
    // Priorities -5, 0 and 3 fall in bands 0, 1 and 2. Inside a fixed band the lower number goes
    // first, so -5 precedes -1, and equal numbers keep registration order.
    auto band = [](const EventListener* l) { return l->fixedPriority_ < 0 ? 0 : l->fixedPriority_ == 0 ? 1 : 2; };
    int ba = band(a.get()), bb = band(b.get());
    if (ba != bb) return ba < bb;
    if (ba == 1) {
      uint32_t da = a->node_ ? a->node_->getDrawOrder() : 0, db = b->node_ ? b->node_->getDrawOrder() : 0;
      if (da != db) return da > db;
      return a->order_ > b->order_;  // later registration wins a tie
    }
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    return a->order_ < b->order_;
  });
  return out;
}

void EventDispatcher::dispatchTouchBegan(const Vec2& p) {
  // There is one touch at a time: a second began first cancels the unfinished one, so its claimers
  // are told before touch_ is reused.
  if (touchDown_) finishTouch(true, touch_.getLocation());
  touch_.begin(p);
  touchDown_ = true;
  claimed_.clear();
  ++dispatching_;
  Event event;
  for (auto& l : ordered<EventListenerTouchOneByOne>()) {
    if (!deliverable(l.get()) || !l->onTouchBegan) continue;
    if (l->onTouchBegan(&touch_, &event)) {
      // Recorded before the swallow and stop checks, so a listener that ends the loop still gets
      // the moves and the end.
      claimed_.push_back(l);
      if (l->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
  --dispatching_;
  sweep();
}

void EventDispatcher::dispatchTouchMoved(const Vec2& p) {
  if (!touchDown_) return;
  touch_.moveTo(p);
  ++dispatching_;
  Event event;
  // Loops over a copy because a callback can change claimed_, for example through
  // removeAllEventListeners().
  auto claimed = claimed_;
  for (auto& l : claimed) {
    if (!deliverable(l.get())) continue;
    if (l->onTouchMoved) l->onTouchMoved(&touch_, &event);
    if (event.isStopped()) break;
  }
  --dispatching_;
  sweep();
}

void EventDispatcher::finishTouch(bool cancelled, const Vec2& p) {
  if (!touchDown_) return;
  touch_.moveTo(p);
  // Cleared before the callbacks, and the claims moved out, so a callback that begins a new touch
  // starts afresh instead of cancelling this one again.
  touchDown_ = false;
  ++dispatching_;
  Event event;
  auto claimed = std::move(claimed_);
  claimed_.clear();
  for (auto& l : claimed) {
    // Checked again for each claimer: one disabled, removed or whose node stopped running since
    // the began gets neither an end nor a cancel.
    if (!deliverable(l.get())) continue;
    auto& fn = cancelled ? l->onTouchCancelled : l->onTouchEnded;
    if (fn) fn(&touch_, &event);
    if (event.isStopped()) break;
  }
  --dispatching_;
  sweep();
}

void EventDispatcher::dispatchTouchEnded(const Vec2& p) { finishTouch(false, p); }
void EventDispatcher::dispatchTouchCancelled(const Vec2& p) { finishTouch(true, p); }

void EventDispatcher::dispatchKeyPressed(int keyCode) {
  ++dispatching_;
  Event event;
  // Keys have no claims: each deliverable listener is called in order until one stops the event.
  for (auto& l : ordered<EventListenerKeyboard>()) {
    if (!deliverable(l.get()) || !l->onKeyPressed) continue;
    l->onKeyPressed(keyCode, &event);
    if (event.isStopped()) break;
  }
  --dispatching_;
  sweep();
}

void EventDispatcher::dispatchKeyReleased(int keyCode) {
  ++dispatching_;
  Event event;
  // Ordered anew, so a release can reach listeners that never saw the press.
  for (auto& l : ordered<EventListenerKeyboard>()) {
    if (!deliverable(l.get()) || !l->onKeyReleased) continue;
    l->onKeyReleased(keyCode, &event);
    if (event.isStopped()) break;
  }
  --dispatching_;
  sweep();
}

}  // namespace engine
