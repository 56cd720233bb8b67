#pragma once
// Delivers the single touch and key releases to listeners. Scene-graph
// listeners are ordered front-most first by the last drawn frame; fixed
// priorities below 0 come before them and above 0 after. A listener that
// claims a touch (began returns true) gets its moves and end; a swallowing
// claimer stops the began from reaching anyone behind it. Listeners whose
// node is not in the running scene are skipped.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  bool enabled_ = true;
  friend class EventDispatcher;
  Node* node_ = nullptr;  // non-owning: the node removes its listeners before it dies
  int fixedPriority_ = 0;
  bool removed_ = false;
  uint64_t order_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static RefPtr<EventListenerTouchOneByOne> create();
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved, onTouchEnded, onTouchCancelled;
  void setSwallowTouches(bool s) { swallow_ = s; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
 public:
  static RefPtr<EventListenerKeyboard> create();
  std::function<void(int keyCode, Event*)> onKeyPressed, onKeyReleased;
};

class EventDispatcher {
 public:
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // priority must not be 0 (0 is the scene-graph band).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(const Node* node);
  void removeAllEventListeners();

  // Points in design coordinates.
  void dispatchTouchBegan(const Vec2& p);
  void dispatchTouchMoved(const Vec2& p);
  void dispatchTouchEnded(const Vec2& p);
  void dispatchTouchCancelled(const Vec2& p);
  void dispatchKeyPressed(int keyCode);
  void dispatchKeyReleased(int keyCode);

  bool isTouchDown() const { return touchDown_; }

 private:
  template <class L>
  std::vector<RefPtr<L>> ordered() const;
  void finishTouch(bool cancelled, const Vec2& p);
  bool deliverable(const EventListener* l) const;
  void sweep();

  std::vector<RefPtr<EventListener>> listeners_;
  std::vector<RefPtr<EventListenerTouchOneByOne>> claimed_;
  Touch touch_;
  bool touchDown_ = false;
  int dispatching_ = 0;
  uint64_t nextOrder_ = 1;
};

}  // namespace engine
