/*
 * Turns the stencil subtree into rectangles and puts them around the children's drawing as a clip.
 * The stencil is not in the child list, so entering, leaving and cleanup are passed on to it by
 * hand, with isRunning() guarding against doing either of the first two twice.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/nodes/DrawNode.h"
#include "engine/render/DisplayList.h"

namespace engine {

namespace {

void collectRects(const Node* node, const AffineTransform& toDesign, std::vector<Rect>& out) {
  // A hidden node takes its whole subtree out of the stencil.
  if (!node->isVisible()) return;
  AffineTransform t = toDesign.concat(node->getNodeToParentTransform());
  if (auto* draw = dynamic_cast<const DrawNode*>(node))
    for (const Rect& r : draw->getFilledRects()) out.push_back(t.applyToRect(r));
  for (const auto& child : node->getChildren()) collectRects(child.get(), t, out);
}

}  // namespace

RefPtr<ClippingNode> ClippingNode::create() { return createNode<ClippingNode>(); }

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) {
  RefPtr<ClippingNode> node = create();
  node->setStencil(stencil);
  return node;
}

void ClippingNode::setStencil(Node* stencil) {
  // Setting the same stencil again must not make it leave and re-enter.
  if (stencil_ == stencil) return;
  // The stencil lives and ticks with this node, as a child would.
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

std::vector<Rect> ClippingNode::stencilRects(const AffineTransform& toDesign) const {
  std::vector<Rect> rects;
  if (stencil_) collectRects(stencil_.get(), toDesign, rects);
  return rects;
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

void ClippingNode::visit(DisplayList& list, const VisitState& parent) {
  // This return comes before pushClip(), so pushes and pops stay paired.
  if (!stencil_ || !isVisible()) {
    Node::visit(list, parent);
    return;
  }
  // This is the transform a child would get; collectRects() adds the stencil's own on top. The
  // rectangles are gathered anew on each visit, so a moving stencil is followed.
  list.pushClip(stencilRects(parent.transform.concat(getNodeToParentTransform())), inverted_, this);
  Node::visit(list, parent);
  list.popClip();
}

}  // namespace engine
