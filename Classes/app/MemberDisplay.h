#pragma once
// Showing text and pictures on bound members, which a broken layout may
// have left empty: an empty member shows nothing.
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

inline void showText(engine::Label* label, const std::string& text) {
  if (label) label->setString(text);
}

// Text in a slot of fixed width: at `scale` while it fits, narrower beyond.
inline void showTextWithin(engine::Label* label, const std::string& text, float width, float scale) {
  if (!label) return;
  label->setString(text);
  const float natural = label->getContentSize().width;
  const float fitted = natural * scale > width && natural > 0 ? width / natural : scale;
  label->setScale(fitted);
}

inline void showPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite) sprite->setTexture(picture);
}

inline void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

inline void moveToX(engine::Node* node, float x) {
  if (node) node->setPositionX(x);
}
