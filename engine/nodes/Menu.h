#pragma once
// Holds menu items and gives them the finger. While running it owns one
// swallowing touch listener at its scene-graph priority: a touch is claimed
// only when it begins on an enabled item whose whole ancestor chain is
// visible (the front-most such item); the item shows its selected state
// while the finger is on it and fires when the finger lifts on it. Moving
// off or a cancel unselects. Inside a ScrollView, a touch that became a drag
// of the view presses nothing. Anchored at its bottom-left, design-area sized.
#include "engine/nodes/MenuItem.h"
#include "engine/scene/Scene.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
 public:
  static RefPtr<Menu> create();
  // Items keep their positions; null entries are skipped.
  static RefPtr<Menu> createWithItems(const std::vector<MenuItem*>& items);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void onEnter() override;
  void onExit() override;

 private:
  MenuItem* itemAt(const Vec2& world) const;
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled();

  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<MenuItem> pressed_;  // the item the current touch began on
  bool enabled_ = true;
};

}  // namespace engine
