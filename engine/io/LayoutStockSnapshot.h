#pragma once
// What a stocked read looked like when it was made, so that a read whose
// run is over can be put back to exactly that and wait for its next user.
// Covers what a run of an effect changes: the tree (children that left on
// their own come back, in their first order), every node's placement and
// look (position, anchor, scale, rotation, visibility, colour, opacity, z,
// tag), labels' text and font, particle emissions (started again), running
// actions and timers (stopped), and the autoplay timeline (started again
// from its beginning, held until the read enters the scene, as a fresh
// read's). A user that changes more than that (a sprite's picture, an
// emitter's settings) must not give its reads back.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutStockSnapshot {
 public:
  // Records `root` and its subtree as they are now.
  explicit LayoutStockSnapshot(Node* root);
  // Puts the recorded subtree back; the root must be detached.
  void restore() const;
  Node* root() const { return nodes_.empty() ? nullptr : nodes_.front().node.get(); }

 private:
  struct Recorded {
    RefPtr<Node> node;  // kept: a child that removes itself is still ours
    std::vector<Node*> children;  // recorded ones, in their order
    Vec2 position, anchor;
    Size contentSize;
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool visible = true;
    Color3B color;
    uint8_t opacity = 255;
    int zOrder = 0, tag = -1;
    std::string text, font;  // labels only
  };
  void record(Node* node);
  void restoreTree(const Recorded& recorded) const;
  static void restoreLook(const Recorded& recorded);

  std::vector<Recorded> nodes_;  // the root first, then depth first
};

}  // namespace engine
