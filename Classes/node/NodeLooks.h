#pragma once
// The looks of a node tree as it was made — position, anchor, size, scale,
// rotation, visibility, colour, opacity, z-order, tag, name, user object
// and, for sprites, picture, rectangle and flips — put back on request,
// with every child added since taken off. For trees that are kept and
// reused instead of made anew: after restore() the tree looks as made.
// Only what differs is set, so a tree that changed little costs little.
// Children the tree lost are not brought back. The nodes are not owned:
// keep the looks no longer than the tree.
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
    if (!looks_.empty()) restore(looks_.front(), nullptr);
  }
  void clear() { looks_.clear(); }

 private:
  struct Look {
    engine::Node* node;
    engine::Sprite* sprite;  // the same node when it is one, else null
    engine::Vec2 position, anchor;
    engine::Size size;
    float scaleX, scaleY, rotation;
    bool visible;
    engine::Color3B color;
    uint8_t opacity;
    int z, tag;
    std::string name;
    engine::RefPtr<engine::Ref> userObject;
    engine::RefPtr<engine::Texture> texture;
    engine::Rect rect;
    bool flippedX, flippedY;
    size_t children;
  };
  void takeTree(engine::Node* node);
  bool isOwn(const engine::Node* node) const;
  void dropAddedChildren(const Look& look);
  void restore(const Look& look, const engine::Sprite* repainted);
  static void restorePicture(const Look& look);
  static void restoreFlips(const Look& look);

  std::vector<Look> looks_;
};
