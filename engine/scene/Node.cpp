#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/render/DisplayList.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {
uint32_t globalOrderOfArrival = 1;
uint32_t drawOrderCounter = 0;

// The children behind the node (negative z), the node, then the others.
template <class Child, class Self>
void inDrawingOrder(const std::vector<RefPtr<Node>>& children, Child&& child, Self&& self) {
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) child(children[i].get());
  self();
  for (; i < children.size(); ++i) child(children[i].get());
}

}  // namespace

void Node::resetDrawOrderCounter() { drawOrderCounter = 0; }

RefPtr<Node> Node::create() { return createNode<Node>(); }

Node::Node() = default;

Node::Identity& Node::identity() {
  if (!identity_) identity_ = std::make_unique<Identity>();
  return *identity_;
}

const std::string& Node::noName() {
  static const std::string none;
  return none;
}

Node::~Node() {
  if (listened_) Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
  // Children may outlive us if someone else holds them: cut their back pointer.
  for (auto& c : children_) c->parent_ = nullptr;
  delete actions_;  // a node with actions is held by the action manager: these are none
}

void Node::setPosition(const Vec2& p) {
  position_ = p;
  transformDirty_ = true;
}
void Node::setAnchorPoint(const Vec2& a) {
  anchor_ = a;
  transformDirty_ = true;
}
void Node::setContentSize(const Size& s) {
  contentSize_ = s;
  transformDirty_ = true;
}
void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  transformDirty_ = true;
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }
void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformDirty_ = true;
}

// --- tree ---------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int z) {
  if (!child || child->parent_ || child == this) return;
  insertChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
  if (!child) return;
  child->setTag(tag);
  addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
  if (!child) return;
  child->setName(name);
  addChild(child, z);
}

void Node::insertChild(Node* child, int z) {
  child->localZOrder_ = z;
  child->orderOfArrival_ = globalOrderOfArrival++;
  child->parent_ = this;
  child->indexHint_ = uint32_t(children_.size());
  // Room for a few at once: pieces and effects have two to four children.
  if (children_.capacity() == 0) children_.reserve(4);
  children_.emplace_back(child);
  childrenDirty_ = true;
  if (running_) child->onEnter();
}

void Node::detachChild(size_t index, bool cleanup) {
  RefPtr<Node> child = children_[index];  // keep it alive through onExit
  if (running_ && child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // Those calls may have changed the list, or detached the child already.
  if (child->parent_ != this) return;
  if (index >= children_.size() || children_[index] != child) index = indexOfChild(child);
  child->parent_ = nullptr;
  children_[index].reset();  // `child` still holds it
  RefPtr<Node>::shiftDown(children_.data() + index, children_.data() + children_.size());
  children_.pop_back();
}

size_t Node::indexOfChild(const Node* child) const {
  if (children_.empty()) return 0;
  // Its place at arrival, less the removals before it since: searching
  // down from there finds it at once in a long list (a board's pieces).
  size_t i = std::min(size_t(child->indexHint_), children_.size() - 1);
  for (;; --i) {
    if (children_[i].get() == child) return i;
    if (i == 0) break;
  }
  // Not reached while the hint holds; kept for safety.
  for (i = children_.size() - 1; i > child->indexHint_; --i)
    if (children_[i].get() == child) return i;
  return children_.size();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  const size_t index = indexOfChild(child);
  if (index < children_.size()) detachChild(index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  for (auto& c : children_)
    if (c->getTag() == tag) return c.get();
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->getName() == name) return c.get();
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  localZOrder_ = z;
  if (parent_) parent_->childrenDirty_ = true;
}

void Node::reorderChild(Node* child, int z) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = z;
  child->orderOfArrival_ = globalOrderOfArrival++;
  childrenDirty_ = true;
}

Node* Node::findDescendant(const std::function<bool(Node*)>& match) {
  if (match(this)) return this;
  for (auto& c : children_)
    if (Node* n = c->findDescendant(match)) return n;
  return nullptr;
}

void Node::sortChildrenIfNeeded() {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->indexHint_ = uint32_t(i);
  childrenDirty_ = false;
}

// --- transforms -------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
  const Size& size = getContentSize();  // may mark the transform dirty
  if (transformDirty_) {
    // Translate to position, rotate and scale about the anchor, written out
    // (and without trigonometry when unrotated): it runs for every moving node every frame.
    Vec2 anchorPx(anchor_.x * size.width, anchor_.y * size.height);
    AffineTransform t = AffineTransform::scale(scaleX_, scaleY_);
    if (rotation_ != 0) t = AffineTransform::rotation(rotation_).concat(t);
    t.tx = position_.x - (t.a * anchorPx.x + t.c * anchorPx.y);
    t.ty = position_.y - (t.b * anchorPx.x + t.d * anchorPx.y);
    transform_ = t;
    transformDirty_ = false;
  }
  return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
  Vec2 p = convertToNodeSpace(world);
  const Size& size = getContentSize();
  return p - Vec2(anchor_.x * size.width, anchor_.y * size.height);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
  const Size& size = getContentSize();
  return convertToWorldSpace(local + Vec2(anchor_.x * size.width, anchor_.y * size.height));
}

Rect Node::getBoundingBox() const {
  const Size& size = getContentSize();
  return getNodeToParentTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

// --- actions and timers -------------------------------------------------------

Action* Node::runAction(Action* action) { return Director::getInstance()->getActionManager()->addAction(action, this); }

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) { return Director::getInstance()->getActionManager()->getActionByTag(tag, this); }

int Node::getNumberOfRunningActions() const {
  return int(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this));
}

void Node::scheduleUpdate() {
  scheduled_ = true;
  Director::getInstance()->getScheduler()->scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
  scheduled_ = true;
  Director::getInstance()->getScheduler()->schedule(std::move(fn), this, interval, Scheduler::kRepeatForever, 0,
                                                    !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  scheduled_ = true;
  Director::getInstance()->getScheduler()->schedule(std::move(fn), this, 0, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
  if (scheduled_) Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduled_ && Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  if (scheduled_) Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::cleanup() {
  if (actions_ && actions_->listed) stopAllActions();
  unscheduleAllCallbacks();
  for (auto& c : children_) c->cleanup();
}

// A node's actions wait while it is off the scene: the action manager
// asks the node, so entering and leaving tell it nothing.
void Node::onEnter() {
  running_ = true;
  if (scheduled_) Director::getInstance()->getScheduler()->resumeTarget(this);
  if (!children_.empty()) walkChildren(true);
}

void Node::onExit() {
  if (!children_.empty()) walkChildren(false);
  if (scheduled_) Director::getInstance()->getScheduler()->pauseTarget(this);
  running_ = false;
}

// Straight down the list, with no copy of it (a copy per node was much of
// every enter and exit). A call that changes the list before its own place
// sends the walk back to the start, where the children already walked
// show by their running state. Children added meanwhile are entered by
// addChild; on the way out they leave too.
void Node::walkChildren(bool entering) {
  size_t i = 0;
  while (i < children_.size()) {
    Node* c = children_[i].get();
    if (c->running_ == entering) {
      ++i;
      continue;
    }
    RefPtr<Node> keep(c);  // the call may remove it
    if (entering)
      c->onEnter();
    else
      c->onExit();
    const bool inPlace = i < children_.size() && children_[i].get() == c;
    i = inPlace ? i + 1 : 0;
  }
}

// --- drawing ------------------------------------------------------------------

Color4B Node::displayedColor(const VisitState& state) const {
  return Color4B(color_, uint8_t(state.opacity * 255.0f + 0.5f));
}

void Node::visit(DisplayList& list, const VisitState& parent) {
  if (!visible_) {
    drawOrder_ = 0;
    return;
  }
  VisitState state;
  state.transform = parent.transform.concat(getNodeToParentTransform());
  state.opacity = parent.opacity * (opacity_ / 255.0f);
  sortChildrenIfNeeded();
  inDrawingOrder(
      children_, [&](Node* child) { child->visit(list, state); },
      [&] {
        drawOrder_ = ++drawOrderCounter;
        draw(list, state);
      });
}

void Node::assignDrawOrder() {
  if (!visible_) {
    drawOrder_ = 0;
    return;
  }
  sortChildrenIfNeeded();
  inDrawingOrder(
      children_, [](Node* child) { child->assignDrawOrder(); }, [&] { drawOrder_ = ++drawOrderCounter; });
}

}  // namespace engine
