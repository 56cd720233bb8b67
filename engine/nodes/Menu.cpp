/*
 * Turns touches into presses of the menu's direct child items. The listener lives from onEnter to
 * onExit, and pressed_ links the callbacks of one touch: began sets it, moved updates its look,
 * ended or cancelled clears it. Only ended can fire the item.
 */
#include "engine/nodes/Menu.h"

#include "engine/nodes/ScrollView.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

RefPtr<Menu> Menu::create() { return createNode<Menu>(); }

RefPtr<Menu> Menu::createWithItems(const std::vector<MenuItem*>& items) {
  RefPtr<Menu> menu = create();
  for (MenuItem* item : items)
    if (item) menu->addChild(item);
  return menu;
}

void Menu::onEnter() {
  Layer::onEnter();
  if (listener_) return;
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The listener goes in onExit, or with the node itself, so `this` is valid in it.
  listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Menu::onExit() {
  if (listener_) {
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
  }
  // Leaving in the middle of a touch must not keep the item selected or held, since no further
  // touch events will arrive.
  onTouchCancelled();
  Layer::onExit();
}

MenuItem* Menu::itemAt(const Vec2& world) const {
  // Front-most first: children draw in order, so walk them backwards.
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  // While one item is pressed, a second finger is refused.
  if (!enabled_ || pressed_ || !isVisibleInTree()) return false;
  MenuItem* item = itemAt(touch->getLocation());
  if (!item) return false;
  pressed_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (!pressed_) return;
  // A drag of the scroll view around us is no press.
  bool onIt = !isInsideDraggingScrollView(this) && itemAt(touch->getLocation()) == pressed_.get();
  // Comparing with the current state calls the item only when the finger crosses its edge, not on
  // each move.
  if (onIt && !pressed_->isSelected()) pressed_->selected();
  if (!onIt && pressed_->isSelected()) pressed_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
  if (!pressed_) return;
  RefPtr<MenuItem> item = std::move(pressed_);
  // The press is over before any callback runs, so a callback that removes the menu finds nothing
  // to cancel in onExit.
  pressed_ = nullptr;
  item->unselected();
  // The second look-up also rejects an item disabled, hidden or covered by another item during the
  // press. Firing comes last because the callback may destroy this menu.
  if (enabled_ && !isInsideDraggingScrollView(this) && itemAt(touch->getLocation()) == item.get()) item->activate();
}

void Menu::onTouchCancelled() {
  if (!pressed_) return;
  RefPtr<MenuItem> item = std::move(pressed_);
  pressed_ = nullptr;
  item->unselected();
}

}  // namespace engine
