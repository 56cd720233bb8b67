// A host's answer as JSON text, the way automation hands it in ("host NAME
// JSON"): parsed, made a value, and delivered to the game's own listeners
// for store purchases and the social login.
#include "app/HostBridge.h"
#include "automation/ScriptRunner.h"
#include "ccbnode/AddGemsNode.h"
#include "engine/base/JsonValue.h"
#include "fuzz/stage/FuzzStage.h"
#include "social/FacebookLayer.h"

namespace {

constexpr const char* kScript = "host.script";

// Only the host answers reach the game; nothing else in a script line can.
class HostOnly : public AutomationTarget {
 public:
  void touch(TouchPhase, const engine::Vec2&) override {}
  void releaseKey(int) override {}
  bool findNodeCentre(const std::string&, engine::Vec2&) override { return false; }
  bool findCellCentre(int, int, engine::Vec2&, float&) override { return false; }
  bool findHintSwap(int&, int&, int&, int&) override { return false; }
  bool boardAcceptsSwap() override { return true; }
  bool levelAwaitsAnswer() override { return true; }
  bool deliverHostCallback(const std::string& name, const nlohmann::json& value, std::string& error) override {
    if (HostBridge::deliver(name, engine::valueFromJson(value))) return true;
    error = "nobody listens for " + name;
    return false;
  }
  void advanceClock(long) override {}
  nlohmann::json state() override { return nlohmann::json::object(); }
  bool screenshot(const std::string&, std::string&) override { return true; }
  engine::Size frameSize() override { return {720, 1280}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startInput(fuzz::Needs::Game);
  // They listen while they live: to the end of the run.
  static engine::RefPtr<AddGemsNode> shop = AddGemsNode::create();
  static engine::RefPtr<FacebookLayer> login = FacebookLayer::create();
  const std::string answer = fuzz::inputText(data, size);
  HostOnly host;
  for (const char* callback : {"purchaseCallback", "loginCallback"}) {
    ScriptRunner runner(host, kScript, {std::string("host ") + callback + " " + answer});
    runner.step();
  }
  return 0;
}
