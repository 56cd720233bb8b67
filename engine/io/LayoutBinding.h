#pragma once
// The hooks through which a layout file binds to the game's classes. A
// layout-bound class is a node that implements all three. `target` is the
// object a field of the file aims at ("owner": the object given to the
// reader; "root": the root node of the document); a class answers only
// for targets that are itself. The reader calls, per node and top-down:
// button (and, at the root, every timeline callback) first, then member and
// custom properties; the loaded hooks come after the whole document.
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class Node;
class LayoutReader;

// Called with the pressed button.
using MenuCallback = std::function<void(Ref*)>;
// Called with the document root whose timeline reached the callback.
using TimelineCallback = std::function<void(Node*)>;

class SelectorResolver {
 public:
  virtual ~SelectorResolver() = default;
  // A menu button's "selector"; empty when the name is not ours.
  virtual MenuCallback resolveMenuSelector(Ref* target, const std::string& name) = 0;
  // A "selector" on a node that is no menu button (control style). The
  // engine has no control kind, so an answer has nothing to attach to.
  virtual MenuCallback resolveControlSelector(Ref* target, const std::string& name) { return {}; }
  virtual TimelineCallback resolveTimelineCallback(Ref* target, const std::string& name) = 0;
};

class MemberAssigner {
 public:
  virtual ~MemberAssigner() = default;
  // True when the name is one of ours (even if the node had the wrong kind).
  virtual bool assignMember(Ref* target, const std::string& name, Node* node) = 0;
  // The node's own "customProperties", offered to the node itself.
  virtual bool assignCustomProperty(Ref* target, const std::string& name, const Value& value) { return false; }
};

class LoadedListener {
 public:
  virtual ~LoadedListener() = default;
  // `node` is this object; every member of the document is bound and the
  // document's timelines are ready (reader->getAnimationManager()).
  virtual void onNodeLoaded(Node* node, LayoutReader* reader) = 0;
};

}  // namespace engine
