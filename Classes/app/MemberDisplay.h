#pragma once
// Showing text and pictures on bound members, which a broken layout may
// have left empty: an empty member shows nothing.
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

inline void showText(engine::Label* label, const std::string& text) {
  if (label) label->setString(text);
}

inline void showPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite) sprite->setTexture(picture);
}

inline void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}
