#pragma once
// Draws its children only inside the stencil's filled rectangles, or only
// outside them when inverted. The stencil is any node: every DrawNode in its
// subtree contributes its filled rectangles, placed as if the stencil were
// a child of this node. The stencil itself is never drawn. Rectangles go
// to design space by their bounds, so the stencil path must not rotate.
// Without a stencil the children draw unclipped.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static RefPtr<ClippingNode> create();
  static RefPtr<ClippingNode> create(Node* stencil);

  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_.get(); }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  // The stencil's rectangles in the space that `toDesign` maps this node to.
  std::vector<Rect> stencilRects(const AffineTransform& toDesign) const;

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(DisplayList& list, const VisitState& parent) override;

 private:
  RefPtr<Node> stencil_;
  bool inverted_ = false;
};

}  // namespace engine
