// A layout file, read into nodes and drawn for two frames (timelines that
// play at once get to run). Its owner takes every member, button and
// callback, and the class "FuzzLayer" takes custom properties, so the
// binding paths run as they do for the game's screens.
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "fuzz/stage/FuzzStage.h"

namespace {

constexpr const char* kLayout = "ui/fuzz.ccbi";

class FuzzLayer : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
 public:
  bool assignMember(engine::Ref*, const std::string&, engine::Node* node) override {
    members.emplace_back(node);
    return true;
  }
  bool assignCustomProperty(engine::Ref*, const std::string& name, const engine::Value& value) override {
    properties += name + value.toJson();
    return true;
  }
  engine::MenuCallback resolveMenuSelector(engine::Ref*, const std::string&) override {
    return [](engine::Ref*) {};
  }
  engine::TimelineCallback resolveTimelineCallback(engine::Ref*, const std::string& name) override {
    // As the screens do: a finished animation takes its node away.
    if (name == "actionFinishCallback") return [](engine::Node* node) { node->removeFromParent(); };
    return [](engine::Node*) {};
  }

  std::vector<engine::RefPtr<engine::Node>> members;
  std::string properties;
};

class FuzzLayerLoader : public engine::NodeLoader {
 public:
  engine::RefPtr<engine::Node> createNode(const engine::LayoutFields&) const override {
    return engine::createNode<FuzzLayer>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = fuzz::startInput();
  engine::LoaderRegistry loaders;
  loaders.registerLoader("FuzzLayer", engine::makeRef<FuzzLayerLoader>());
  engine::LayoutReader reader(loaders);
  auto owner = engine::createNode<FuzzLayer>();
  engine::RefPtr<engine::Node> root = reader.readNodeGraphFromString(fuzz::inputText(data, size), kLayout, owner.get());
  if (!root) {
    fuzz::requireErrorNaming(kLayout);
    return 0;
  }
  scene->addChild(root);
  fuzz::drawFrames(2);
  return 0;
}
