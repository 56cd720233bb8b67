#include "node/NodeLooks.h"

#include <algorithm>

void NodeLooks::take(engine::Node* root) {
  looks_.clear();
  if (root) takeTree(root);
}

void NodeLooks::takeTree(engine::Node* node) {
  Look look{node, dynamic_cast<engine::Sprite*>(node), node->getPosition(), node->getAnchorPoint(),
            node->getContentSize(), node->getScaleX(), node->getScaleY(), node->getRotation(), node->isVisible(),
            node->getColor(), node->getOpacity(), node->getLocalZOrder(), node->getTag(), node->getName(),
            node->getUserObject(), nullptr, engine::Rect(), false, false, node->getChildrenCount()};
  if (look.sprite) {
    look.texture = look.sprite->getTexture();
    look.rect = look.sprite->getTextureRect();
    look.flippedX = look.sprite->isFlippedX();
    look.flippedY = look.sprite->isFlippedY();
  }
  looks_.push_back(std::move(look));
  for (const auto& child : node->getChildren()) takeTree(child.get());
}

bool NodeLooks::isOwn(const engine::Node* node) const {
  return std::any_of(looks_.begin(), looks_.end(), [node](const Look& look) { return look.node == node; });
}

void NodeLooks::dropAddedChildren(const Look& look) {
  const auto& children = look.node->getChildren();
  for (size_t i = children.size(); i-- > 0;)
    if (!isOwn(children[i].get())) look.node->removeChild(children[i].get());
}

void NodeLooks::restorePicture(const Look& look) {
  engine::Sprite* sprite = look.sprite;
  if (sprite->getTexture() != look.texture.get()) sprite->setTexture(look.texture.get());
  const engine::Rect& rect = sprite->getTextureRect();
  if (!(rect.origin == look.rect.origin && rect.size == look.rect.size)) sprite->setTextureRect(look.rect);
  restoreFlips(look);
  if (sprite->getContentSize() != look.size) sprite->setContentSize(look.size);
}

void NodeLooks::restoreFlips(const Look& look) {
  engine::Sprite* sprite = look.sprite;
  if (sprite->isFlippedX() != look.flippedX) sprite->setFlippedX(look.flippedX);
  if (sprite->isFlippedY() != look.flippedY) sprite->setFlippedY(look.flippedY);
}

void NodeLooks::restorePicture(engine::Sprite* sprite) const {
  for (const Look& look : looks_)
    if (look.sprite == sprite) restorePicture(look);
}

void NodeLooks::restore(const engine::Sprite* repainted) {
  for (const Look& look : looks_) restore(look, repainted);
}

void NodeLooks::restore(const Look& look, const engine::Sprite* repainted) {
  engine::Node* node = look.node;
  if (node->getChildrenCount() != look.children) dropAddedChildren(look);
  if (look.sprite) {
    if (look.sprite != repainted)
      restorePicture(look);
    else
      restoreFlips(look);
  } else if (node->getContentSize() != look.size) {
    node->setContentSize(look.size);
  }
  if (node->getPosition() != look.position) node->setPosition(look.position);
  if (node->getAnchorPoint() != look.anchor) node->setAnchorPoint(look.anchor);
  if (node->getScaleX() != look.scaleX || node->getScaleY() != look.scaleY) node->setScale(look.scaleX, look.scaleY);
  if (node->getRotation() != look.rotation) node->setRotation(look.rotation);
  node->setVisible(look.visible);
  if (node->getColor() != look.color) node->setColor(look.color);
  if (node->getOpacity() != look.opacity) node->setOpacity(look.opacity);
  if (node->getLocalZOrder() != look.z) node->setLocalZOrder(look.z);
  node->setTag(look.tag);
  if (node->getName() != look.name) node->setName(look.name);
  if (node->getUserObject() != look.userObject.get()) node->setUserObject(look.userObject.get());
}
