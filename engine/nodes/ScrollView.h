#pragma once
// A window onto a larger container: the container's position is the content
// offset, the view's content size is the visible rectangle, and everything
// inside draws clipped to it. The finger drags the container (with inertia
// and a bounce at the ends); code can set the offset at once or animate it.
//
// Content goes into getContainer() (or replaces it with setContainer); its
// content size is the scrollable extent. The container sits at z -1 so the
// view's own touch listener ranks in front of the buttons inside it.
#include "engine/scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  // After every change of the offset: each frame of an animation, a drag
  // or inertia, and every setContentOffset that moved it.
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  // The duration of setContentOffset(offset, true).
  static constexpr float kAnimatedScrollDuration = 0.2f;
  // How far the finger travels before a touch becomes a drag.
  static constexpr float kDragThreshold = 10.0f;

  static RefPtr<ScrollView> create(const Size& viewSize = Size(), Node* container = nullptr);
  bool init(const Size& viewSize, Node* container);
  bool init() override { return init(Size(), nullptr); }

  void setViewSize(const Size& s) { setContentSize(s); }
  const Size& getViewSize() const { return getContentSize(); }
  Node* getContainer() const { return container_.get(); }
  // The node becomes the scrolled content; the old container is removed.
  void setContainer(Node* container);

  void setDirection(Direction d) { direction_ = d; }
  Direction getDirection() const { return direction_; }
  // Bounceable views let the finger pull past the ends and spring back;
  // others stop dead at the ends.
  void setBounceable(bool b) { bounceable_ = b; }
  bool isBounceable() const { return bounceable_; }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }

  // Code-set offsets are taken as given, not clamped: the finger and
  // inertia are held within [min, max], callers keep their own limits.
  // Any call stops a running animation and inertia.
  void setContentOffset(const Vec2& offset, bool animated = false);
  // An ease-out move that lands exactly on `offset` after `seconds`.
  void setContentOffsetInDuration(const Vec2& offset, float seconds);
  Vec2 getContentOffset() const;
  // The offset range that shows only content: max is (0, 0), min is the
  // view size minus the container's scaled size (never above 0).
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return Vec2(0, 0); }

  // Not owned: the delegate (usually the layer holding the view) outlives
  // it or clears it with setDelegate(nullptr).
  void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  // True once the current touch has moved past kDragThreshold, and it stays
  // true until the next touch begins, so buttons inside the view that see
  // the end of the touch after the view can still tell it was a drag.
  bool isDragging() const { return dragging_; }
  // Whether an animation or inertia is still moving the container.
  bool isScrolling() const { return animating_ || coasting_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(DisplayList& list, const VisitState& parent) override;

 private:
  bool touchBegan(const Vec2& world);
  void touchMoved(const Vec2& world);
  void touchEnded(bool cancelled);
  void moveTo(const Vec2& offset);
  Vec2 restrictToAxes(const Vec2& v) const;
  Vec2 clampToBounds(const Vec2& offset) const;
  Vec2 resistBeyondBounds(const Vec2& offset) const;
  bool isOutOfBounds(const Vec2& offset) const;
  void stopScrolling();
  void coast(float dt);

  RefPtr<Node> container_;
  RefPtr<EventListenerTouchOneByOne> listener_;
  ScrollViewDelegate* delegate_ = nullptr;
  Direction direction_ = Direction::Horizontal;
  bool bounceable_ = true;
  bool touchEnabled_ = true;

  // Finger.
  bool touching_ = false;
  bool dragging_ = false;
  Vec2 touchStart_;  // view space
  Vec2 offsetAtTouchStart_;
  Vec2 movedSinceUpdate_;  // container travel since the last frame
  Vec2 velocity_;          // units per second, measured while dragging

  // Animation.
  bool animating_ = false;
  Vec2 animFrom_, animTo_;
  float animDuration_ = 0;
  double animElapsed_ = 0;

  // Inertia after release.
  bool coasting_ = false;
};

// True when a ScrollView above `node` is being dragged: a button inside a
// scroll view asks this when the touch ends and ignores the press if so.
bool isInsideDraggingScrollView(const Node* node);

}  // namespace engine
