#pragma once
// Makes the nodes of one kind for the layout reader and applies the fields
// that only this kind knows (a sprite's picture, a label's text). This base
// is the plain node kind; every other kind derives from it and names the
// engine class it makes as NodeType. Loaders keep no state.
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutFields;

class NodeLoader : public Ref {
 public:
  using NodeType = Node;

  // Most kinds ignore the fields here; a kind that needs one to exist at
  // all (an armature's name) reads it. A loader that makes no node says
  // why in one error line (fields.error); the reader then skips the node.
  virtual RefPtr<Node> createNode(const LayoutFields& fields) const { return Node::create(); }
  // Called right after createNode with the node it made, before the
  // fields every node shares are applied.
  virtual void applyKindFields(Node* node, const LayoutFields& fields) const {}
  // Where the node's "children" go.
  virtual Node* childParent(Node* node) const { return node; }
};

}  // namespace engine
