/*
 * Shows one of up to three sprites according to the item's enabled and selected state. The sprites
 * are all children at the same place; each change of picture or state ends in showCurrentImage,
 * which leaves at most one visible.
 */
#include "engine/nodes/MenuItemImage.h"

namespace engine {

RefPtr<MenuItemImage> MenuItemImage::create() { return createNode<MenuItemImage>(); }

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
  return create(normal, selected, "", std::move(callback));
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, Callback callback) {
  RefPtr<MenuItemImage> item = create();
  item->setNormalImage(normal);
  item->setSelectedImage(selected);
  item->setDisabledImage(disabled);
  item->setCallback(std::move(callback));
  return item;
}

// The slot is one of the three members, passed by reference. The old sprite leaves the children
// before the slot lets go of it.
void MenuItemImage::replaceImage(RefPtr<Sprite>& slot, const std::string& path) {
  if (slot) removeChild(slot);
  slot = nullptr;
  if (!path.empty()) {
    slot = Sprite::create(path);
    // Pictures sit in the item's content rectangle, bottom-left aligned.
    slot->setAnchorPoint(Vec2(0, 0));
    addChild(slot);
  }
  // Without a normal picture the previous size stays, and with it the touch area.
  if (normalImage_) setContentSize(normalImage_->getContentSize());
  showCurrentImage();
}

void MenuItemImage::setNormalImage(const std::string& path) { replaceImage(normalImage_, path); }
void MenuItemImage::setSelectedImage(const std::string& path) { replaceImage(selectedImage_, path); }
void MenuItemImage::setDisabledImage(const std::string& path) { replaceImage(disabledImage_, path); }

void MenuItemImage::setEnabled(bool enabled) {
  // The base must store the state first, since showCurrentImage reads it back.
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showCurrentImage();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
  // Disabled wins over selected: an item disabled while pressed shows its disabled picture, or the
  // normal one if there is none. If nothing fits the state, all the sprites are hidden.
  Sprite* shown = normalImage_.get();
  if (!isEnabled() && disabledImage_) shown = disabledImage_.get();
  if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_.get();
  for (Sprite* s : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()})
    if (s) s->setVisible(s == shown);
}

}  // namespace engine
