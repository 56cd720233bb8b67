#pragma once
// The looks of a node tree as it was made — position, anchor, size, scale,
// rotation, visibility, colour, opacity, z-order, tag, name, user object
// and, for sprites, picture, rectangle and flips — put back on request,
// with every child added since taken off. For trees that are kept and
// reused instead of made anew: after restore() the tree looks as made.
// Only what differs is set, so a tree that changed little costs little.
// Children the tree lost are not brought back. The nodes are not owned:
// keep the looks no longer than the tree.
//
// Trees made alike (the many copies of one layout) share one record of
// their looks: restoring a hundred of them then reads one record, not a
// hundred. User objects are each tree's own (a layout hangs its timelines
// on its root), so they are kept by tree.
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

class NodeLooks {
 public:
  void take(engine::Node* root);
  void restore() { restore(nullptr); }
  // The same, but the picture and rectangle of `repainted` are left as
  // they are: its owner sets a new picture before it is seen again (or
  // calls restorePicture).
  void restore(const engine::Sprite* repainted);
  void restorePicture(engine::Sprite* sprite) const;
  // The root alone, its added children taken off: for owners that know
  // nothing reached the rest of the tree since it was last restored.
  void restoreRoot() {
    if (root_) restore(root_, rootUser_.get(), looks_->looks.front(), nullptr);
  }
  void clear();

 private:
  struct Look {
    bool sprite;  // the node is a sprite
    engine::Vec2 position, anchor;
    engine::Size size;
    float scaleX, scaleY, rotation;
    bool visible;
    engine::Color3B color;
    uint8_t opacity;
    int z, tag;
    std::string name;
    engine::RefPtr<engine::Texture> texture;
    engine::Rect rect;
    bool flippedX, flippedY;
    size_t children;
  };
  using Looks = std::vector<Look>;
  struct Record : engine::Ref {
    ~Record() override;
    Looks looks;
  };
  // The record taken last, while a tree still uses it.
  static Record*& lastRecord();
  struct Own {
    engine::Node* node;
    engine::RefPtr<engine::Ref> userObject;
  };
  void takeTree(engine::Node* node, Looks& looks);
  static engine::RefPtr<Record> share(Looks&& looks);
  static bool alike(const Look& a, const Look& b);
  bool isOwn(const engine::Node* node) const;
  void dropAddedChildren(engine::Node* node) const;
  void restore(engine::Node* node, engine::Ref* userObject, const Look& look, const engine::Sprite* repainted) const;
  static void restorePicture(engine::Sprite* sprite, const Look& look);
  static void restoreFlips(engine::Sprite* sprite, const Look& look);

  // The root's alone as well, for restoreRoot.
  engine::Node* root_ = nullptr;
  engine::RefPtr<engine::Ref> rootUser_;
  engine::RefPtr<Record> looks_;
  std::vector<Own> nodes_;  // the tree's, in the order of the looks
};
