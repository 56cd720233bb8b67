#pragma once
// A layout owner that resolves every timeline callback name to a counter;
// "actionFinishCallback" removes the root, as the screens do.
#include <map>
#include <string>

#include "engine/io/LayoutBinding.h"
#include "engine/scene/Node.h"

class CallbackOwner : public engine::Ref, public engine::SelectorResolver {
 public:
  engine::MenuCallback resolveMenuSelector(engine::Ref*, const std::string&) override { return {}; }
  engine::TimelineCallback resolveTimelineCallback(engine::Ref*, const std::string& name) override {
    return [this, name](engine::Node* node) {
      ++calls[name];
      lastNode = node;
      if (name == "actionFinishCallback") node->removeFromParent();
    };
  }
  std::map<std::string, int> calls;
  engine::Node* lastNode = nullptr;
};
