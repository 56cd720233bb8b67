#pragma once
// A menu button made of pictures: normal, selected (while pressed) and
// disabled, each optional but the normal one. A missing state picture falls
// back to the normal one. Its size is the normal picture's.
#include <string>

#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"

namespace engine {

class MenuItemImage : public MenuItem {
 public:
  static RefPtr<MenuItemImage> create();
  static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                      Callback callback = nullptr);
  static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, Callback callback = nullptr);

  // An empty path removes that state's picture.
  void setNormalImage(const std::string& path);
  void setSelectedImage(const std::string& path);
  void setDisabledImage(const std::string& path);
  Sprite* getNormalImage() const { return normalImage_.get(); }
  Sprite* getSelectedImage() const { return selectedImage_.get(); }
  Sprite* getDisabledImage() const { return disabledImage_.get(); }

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;

 private:
  void replaceImage(RefPtr<Sprite>& slot, const std::string& path);
  void showCurrentImage();

  RefPtr<Sprite> normalImage_, selectedImage_, disabledImage_;
};

}  // namespace engine
