/*
 * Moves a container node under the finger, by timed animation or by inertia, and clips its drawing
 * to the view. The touch handlers record how far the container travelled, update turns that into a
 * velocity each frame, and after release coast spends the velocity, then hands over to the
 * animation if the content rests out of bounds. Each frame serves one of these, in the order
 * touch, animation, inertia. Offset changes pass through moveTo, whose delegate call may itself
 * start or stop a scroll, so the state must be consistent before it.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DisplayList.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {
namespace {

// Inertia: velocity decays as exp(-k t); beyond the ends it dies much faster
// so the content only peeks out before springing back.
constexpr float kFriction = 4.0f;
constexpr float kOutOfBoundsFriction = 20.0f;
constexpr float kRestSpeed = 20.0f;
// In units per second, like kRestSpeed. Within bounds a glide at this speed comes to rest after
// about ln(6000 / 20) / 4 = 1.4 seconds.
constexpr float kMaxSpeed = 6000.0f;
// Past the ends the content follows the finger at half speed.
constexpr float kOverscrollResistance = 0.5f;

// Fast start, soft landing: t = 0.5 is already 0.875 of the way, and t = 1 gives exactly 1.
float easeOutCubic(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}

}  // namespace

RefPtr<ScrollView> ScrollView::create(const Size& viewSize, Node* container) {
  return createNode<ScrollView>(viewSize, container);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
  setContentSize(viewSize);
  // The fallback node's temporary reference lasts until the end of this statement, by which time
  // container_ holds its own. From here on container_ is not null, which the other methods rely
  // on.
  setContainer(container ? container : Node::create().get());
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_.get()) return;
  if (container_) removeChild(container_);
  // Taken before the node leaves its old parent, which may hold the last other reference to it.
  container_ = container;
  container->removeFromParentAndCleanup(false);
  addChild(container, -1);
}

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) {
    // Ends a touch in progress: its later moves and its end are ignored, and no glide starts.
    touching_ = false;
    dragging_ = false;
  }
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::minContainerOffset() const {
  const Size& view = getViewSize();
  const Size& content = container_->getContentSize();
  // A view 300 wide over content 400 wide at scale 1.5 gives 300 - 600 = -300. Content smaller
  // than the view gives 0, which pins it and keeps min <= max, as std::clamp requires.
  return Vec2(std::min(0.0f, view.width - content.width * container_->getScaleX()),
              std::min(0.0f, view.height - content.height * container_->getScaleY()));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimatedScrollDuration);
    return;
  }
  stopScrolling();
  moveTo(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
  stopScrolling();
  // Moving at once here also keeps a zero duration out of the division in update.
  if (seconds <= 0) {
    moveTo(offset);
    return;
  }
  animating_ = true;
  animFrom_ = getContentOffset();
  animTo_ = offset;
  animDuration_ = seconds;
  animElapsed_ = 0;
}

void ScrollView::stopScrolling() {
  animating_ = false;
  coasting_ = false;
  velocity_ = Vec2();
}

void ScrollView::moveTo(const Vec2& offset) {
  // An unchanged offset returns early, so the delegate hears only of real moves.
  if (offset == container_->getPosition()) return;
  container_->setPosition(offset);
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::restrictToAxes(const Vec2& v) const {
  switch (direction_) {
    case Direction::Horizontal: return Vec2(v.x, 0);
    case Direction::Vertical: return Vec2(0, v.y);
    case Direction::Both: break;
  }
  return v;
}

Vec2 ScrollView::clampToBounds(const Vec2& o) const {
  Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  return Vec2(std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y));
}

Vec2 ScrollView::resistBeyondBounds(const Vec2& o) const {
  Vec2 inside = clampToBounds(o);
  // Only the part beyond the end is scaled: a target of 80 past a maximum of 0 becomes 40.
  return inside + (o - inside) * kOverscrollResistance;
}

bool ScrollView::isOutOfBounds(const Vec2& o) const { return clampToBounds(o) != o; }

// --- touches -------------------------------------------------------------------

bool ScrollView::touchBegan(const Vec2& world) {
  // Cleared before the checks, so even a refused touch ends the previous drag's isDragging answer.
  dragging_ = false;
  if (!touchEnabled_ || !isVisibleInTree()) return false;
  Vec2 local = convertToNodeSpace(world);
  if (!Rect(Vec2(), getViewSize()).containsPoint(local)) return false;
  // Putting a finger down catches content that is still moving.
  stopScrolling();
  touching_ = true;
  touchStart_ = local;
  offsetAtTouchStart_ = getContentOffset();
  movedSinceUpdate_ = Vec2();
  return true;
}

void ScrollView::touchMoved(const Vec2& world) {
  if (!touching_) return;
  // Travel is measured from the start of the touch, not from the last move, so the resistance
  // applies once to the whole pull and does not build up.
  Vec2 travel = restrictToAxes(convertToNodeSpace(world) - touchStart_);
  if (!dragging_ && travel.length() <= kDragThreshold) return;
  dragging_ = true;
  Vec2 target = offsetAtTouchStart_ + travel;
  target = bounceable_ ? resistBeyondBounds(target) : clampToBounds(target);
  Vec2 before = getContentOffset();
  moveTo(target);
  // Counts what the container really moved, after resistance or clamping, so the release speed
  // matches what was seen.
  movedSinceUpdate_ += getContentOffset() - before;
}

void ScrollView::touchEnded(bool cancelled) {
  if (!touching_) return;
  touching_ = false;
  if (!dragging_) return;  // a tap leaves the offset alone
  // With no movement since the last update, velocity_ keeps the value measured there, which is
  // zero if the finger had rested for a frame. Otherwise 10 units in a 1/60 s frame give 600 units
  // per second.
  if (cancelled) {
    velocity_ = Vec2();
  } else if (movedSinceUpdate_ != Vec2()) {
    // The finger was still moving when it lifted: this frame counts too.
    velocity_ = movedSinceUpdate_ / float(Director::getInstance()->getAnimationInterval());
  }
  float speed = velocity_.length();
  if (speed > kMaxSpeed) velocity_ = velocity_ * (kMaxSpeed / speed);
  coasting_ = true;  // glides on, or springs back into bounds
}

// --- per frame -----------------------------------------------------------------

void ScrollView::update(float dt) {
  if (dt <= 0) return;
  if (touching_) {
    if (dragging_) velocity_ = movedSinceUpdate_ / dt;
    movedSinceUpdate_ = Vec2();
    return;
  }
  if (animating_) {
    animElapsed_ += dt;
    // Within a microsecond counts as there, as for actions.
    float t = animElapsed_ + 1e-6 >= animDuration_ ? 1.0f : float(animElapsed_ / animDuration_);
    // Cleared before moveTo, so an animation the delegate starts from its callback is not
    // cancelled here.
    if (t >= 1) animating_ = false;
    moveTo(animFrom_ + (animTo_ - animFrom_) * easeOutCubic(t));
    return;
  }
  if (coasting_) coast(dt);
}

void ScrollView::coast(float dt) {
  Vec2 next = getContentOffset() + velocity_ * dt;
  if (!bounceable_) {
    // Only the axis that hit an end stops; the other glides on.
    Vec2 inside = clampToBounds(next);
    if (inside.x != next.x) velocity_.x = 0;
    if (inside.y != next.y) velocity_.y = 0;
    next = inside;
  }
  moveTo(next);
  if (!coasting_) return;  // the delegate took over
  float friction = isOutOfBounds(getContentOffset()) ? kOutOfBoundsFriction : kFriction;
  // The exponential makes the decay independent of the frame rate: two steps of dt / 2 slow it as
  // much as one of dt.
  velocity_ = velocity_ * std::exp(-friction * dt);
  if (velocity_.length() >= kRestSpeed) return;
  // At rest beyond an end, the animation brings the content back. Both branches clear coasting_
  // through stopScrolling.
  Vec2 rest = clampToBounds(getContentOffset());
  if (rest != getContentOffset())
    setContentOffsetInDuration(rest, kAnimatedScrollDuration);
  else
    stopScrolling();
}

// --- lifecycle and drawing -----------------------------------------------------

void ScrollView::onEnter() {
  Node::onEnter();
  scheduleUpdate();
  // A fresh listener each time: the old one may still sit in the
  // dispatcher's list, marked removed, if we left during a touch callback.
  listener_ = EventListenerTouchOneByOne::create();
  // Not swallowing: buttons inside the view must still see the began.
  listener_->setSwallowTouches(false);
  // The callbacks hold a bare `this`, so onExit has to remove the listener.
  listener_->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t->getLocation()); };
  listener_->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t->getLocation()); };
  listener_->onTouchEnded = [this](Touch*, Event*) { touchEnded(false); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { touchEnded(true); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void ScrollView::onExit() {
  Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
  listener_ = nullptr;
  // The removed listener can't report the end of a touch, so it is closed here.
  touching_ = false;
  Node::onExit();
}

void ScrollView::visit(DisplayList& list, const VisitState& parent) {
  if (!isVisible()) {
    Node::visit(list, parent);
    return;
  }
  // Worked out here because the clip must be in place before Node::visit draws the content. Each
  // push needs its pop, hence the early return above for a hidden view.
  AffineTransform toDesign = parent.transform.concat(getNodeToParentTransform());
  list.pushClip({toDesign.applyToRect(Rect(Vec2(), getViewSize()))}, false, this);
  Node::visit(list, parent);
  list.popClip();
}

bool isInsideDraggingScrollView(const Node* node) {
  // Starts at the parent, so a view does not count as inside itself; with nested views any dragged
  // ancestor is enough. A null node gives false.
  for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent())
    if (auto* view = dynamic_cast<const ScrollView*>(p); view && view->isDragging()) return true;
  return false;
}

}  // namespace engine
