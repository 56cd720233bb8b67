#pragma once
// The three layout hooks in the form every game class starts from: it
// binds nothing, answers no name and logs what it was offered, so a
// subclass only overrides the hooks it uses.
#include <string>

#include "engine/base/Log.h"
#include "engine/io/LayoutBinding.h"

class LayoutBound : public engine::SelectorResolver, public engine::MemberAssigner, public engine::LoadedListener {
 public:
  engine::MenuCallback resolveMenuSelector(engine::Ref*, const std::string&) override { return {}; }
  engine::MenuCallback resolveControlSelector(engine::Ref*, const std::string& name) override {
    engine::log("resolveControlSelector %s", name.c_str());
    return {};
  }
  engine::TimelineCallback resolveTimelineCallback(engine::Ref*, const std::string&) override { return {}; }
  bool assignMember(engine::Ref*, const std::string& name, engine::Node*) override {
    engine::log("assignMember %s", name.c_str());
    return false;
  }
  bool assignCustomProperty(engine::Ref*, const std::string& name, const engine::Value&) override {
    engine::log("assignCustomProperty %s", name.c_str());
    return false;
  }
  void onNodeLoaded(engine::Node*, engine::LayoutReader*) override {}
};
