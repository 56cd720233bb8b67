#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  RefPtr<MenuItem> keep(this);  // the callback may remove the item (or the whole screen)
  Callback callback = callback_;
  callback(this);
}

bool MenuItem::containsWorldPoint(const Vec2& world) const {
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(world));
}

}  // namespace engine
