#pragma once
// A button inside a Menu: it can be enabled or not, shows whether a finger
// is on it, and calls its callback (with itself) when pressed. The menu
// does the touch handling; items only react.
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref*)>;

  MenuItem();
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  // Fires the callback when enabled.
  virtual void activate();

  // True when `world` (design space) lies on the item's content rectangle.
  bool containsWorldPoint(const Vec2& world) const;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
