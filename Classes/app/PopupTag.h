#pragma once
// Marks a node as an open popup of its screen, under the name automation
// reports it by (its class name, or its layout file for popups without a
// class of their own).
#include <string>

#include "engine/scene/Node.h"

class PopupTag {
 public:
  virtual ~PopupTag() = default;
  virtual std::string popupName() const = 0;
};

// Holds a popup read from a layout file that has no class of its own.
class LayoutPopup : public engine::Node, public PopupTag {
 public:
  static engine::RefPtr<LayoutPopup> create(const std::string& layoutFile) {
    auto popup = engine::createNode<LayoutPopup>();
    if (popup) popup->layoutFile_ = layoutFile;
    return popup;
  }
  std::string popupName() const override { return layoutFile_; }

 private:
  std::string layoutFile_;
};
