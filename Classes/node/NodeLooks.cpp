/*
 * Records a node tree as a flat list of looks and later writes back what differs. take() walks the
 * tree parent first and fills two lists in the same order: the looks, which may be shared with
 * other trees, and this tree's own node pointers and user objects. restore() steps through both by
 * index. The nodes are raw pointers, so each must still exist when restore() runs, even one that
 * has left the tree.
 */
#include "node/NodeLooks.h"

#include <algorithm>

// With nodes_ empty and root_ null, restore() and restoreRoot() do nothing until the next take().
void NodeLooks::clear() {
  root_ = nullptr;
  rootUser_ = nullptr;
  looks_ = nullptr;
  nodes_.clear();
}

void NodeLooks::take(engine::Node* root) {
  clear();
  if (!root) return;
  Looks looks;
  takeTree(root, looks);
  looks_ = share(std::move(looks));
  root_ = root;
  rootUser_ = root->getUserObject();
}

void NodeLooks::takeTree(engine::Node* node, Looks& looks) {
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  Look look{};
  look.sprite = sprite != nullptr;
  look.position = node->getPosition();
  look.anchor = node->getAnchorPoint();
  look.size = node->getContentSize();
  look.scaleX = node->getScaleX();
  look.scaleY = node->getScaleY();
  look.rotation = node->getRotation();
  look.visible = node->isVisible();
  look.color = node->getColor();
  look.opacity = node->getOpacity();
  look.z = node->getLocalZOrder();
  look.tag = node->getTag();
  look.name = node->getName();
  // Without the child counts two different trees could give the same flat list: a chain of three
  // nodes has counts 1, 1, 0, a root with two children 2, 0, 0.
  look.children = node->getChildrenCount();
  if (sprite) {
    look.texture = sprite->getTexture();
    look.rect = sprite->getTextureRect();
    look.flippedX = sprite->isFlippedX();
    look.flippedY = sprite->isFlippedY();
  }
  looks.push_back(std::move(look));
  nodes_.push_back(Own{node, node->getUserObject()});
  for (const auto& child : node->getChildren()) takeTree(child.get(), looks);
}

bool NodeLooks::alike(const Look& a, const Look& b) {
  return a.sprite == b.sprite && a.position == b.position && a.anchor == b.anchor && a.size == b.size &&
         a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation && a.visible == b.visible &&
         a.color == b.color && a.opacity == b.opacity && a.z == b.z && a.tag == b.tag && a.name == b.name &&
         a.texture.get() == b.texture.get() && a.rect.origin == b.rect.origin && a.rect.size == b.rect.size &&
         a.flippedX == b.flippedX && a.flippedY == b.flippedY && a.children == b.children;
}

// A plain pointer that does not keep the record, or the textures it holds, alive once the last
// tree lets go of it; ~Record then resets it.
NodeLooks::Record*& NodeLooks::lastRecord() {
  static Record* last = nullptr;
  return last;
}

NodeLooks::Record::~Record() {
  if (lastRecord() == this) lastRecord() = nullptr;
}

engine::RefPtr<NodeLooks::Record> NodeLooks::share(Looks&& looks) {
  // Copies of one layout are made one after another: the last record taken
  // is the one a new tree is most likely alike to.
  Record* last = lastRecord();
  // Both ends are passed, so trees of different size compare unequal instead of one list being
  // read past its end.
  if (last && std::equal(last->looks.begin(), last->looks.end(), looks.begin(), looks.end(), alike))
    return engine::RefPtr<Record>(last);
  auto made = engine::RefPtr<Record>::adopt(new Record());
  made->looks = std::move(looks);
  lastRecord() = made.get();
  return made;
}

bool NodeLooks::isOwn(const engine::Node* node) const {
  return std::any_of(nodes_.begin(), nodes_.end(), [node](const Own& own) { return own.node == node; });
}

void NodeLooks::dropAddedChildren(engine::Node* node) const {
  const auto& children = node->getChildren();
  // Backwards, because removeChild shortens the list being walked.
  for (size_t i = children.size(); i-- > 0;)
    if (!isOwn(children[i].get())) node->removeChild(children[i].get());
}

void NodeLooks::restorePicture(engine::Sprite* sprite, const Look& look) {
  if (sprite->getTexture() != look.texture.get()) sprite->setTexture(look.texture.get());
  const engine::Rect& rect = sprite->getTextureRect();
  if (!(rect.origin == look.rect.origin && rect.size == look.rect.size)) sprite->setTextureRect(look.rect);
  restoreFlips(sprite, look);
  // Set last, so that a size changed by the texture or rectangle calls above is put right too.
  if (sprite->getContentSize() != look.size) sprite->setContentSize(look.size);
}

void NodeLooks::restoreFlips(engine::Sprite* sprite, const Look& look) {
  if (sprite->isFlippedX() != look.flippedX) sprite->setFlippedX(look.flippedX);
  if (sprite->isFlippedY() != look.flippedY) sprite->setFlippedY(look.flippedY);
}

void NodeLooks::restorePicture(engine::Sprite* sprite) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].node == sprite && looks_->looks[i].sprite) restorePicture(sprite, looks_->looks[i]);
}

void NodeLooks::restore(const engine::Sprite* repainted) {
  for (size_t i = 0; i < nodes_.size(); ++i)
    restore(nodes_[i].node, nodes_[i].userObject.get(), looks_->looks[i], repainted);
}

void NodeLooks::restore(engine::Node* node, engine::Ref* userObject, const Look& look,
                        const engine::Sprite* repainted) const {
  // Comparing counts first spares the search through nodes_ for each child.
  if (node->getChildrenCount() != look.children) dropAddedChildren(node);
  if (look.sprite) {
    // The cast holds because look.sprite came from a dynamic_cast of this node, or of its
    // counterpart in an alike tree, where the flag had to match.
    auto* sprite = static_cast<engine::Sprite*>(node);
    // The repainted sprite keeps its content size too, along with its picture and rectangle.
    if (sprite != repainted)
      restorePicture(sprite, look);
    else
      restoreFlips(sprite, look);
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
  // The user object comes from this tree's own list, not the shared record, since alike trees can
  // each have a different one.
  if (node->getUserObject() != userObject) node->setUserObject(userObject);
}
