/*
 * Outgoing messages go straight to the installed host, while answers are matched by name against a
 * list of registrations. Both the host pointer and the list live in one static object behind
 * state(). post() only queues a deliver() call on the Director.
 */
#include "app/HostBridge.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

struct Registration {
  std::string group;
  std::string name;
  HostBridge::Handler handler;
};

struct BridgeState {
  HostEndpoint* host = nullptr;
  std::vector<Registration> registrations;  // oldest first
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
BridgeState& state() {
  static BridgeState bridge;
  return bridge;
}

}  // namespace

void HostBridge::send(const std::string& name, const engine::Value& params) {
  if (HostEndpoint* host = state().host) {
    host->onMessage(name, params);
    return;
  }
  engine::log("HostBridge: no host; dropped \"%s\" %s", name.c_str(), params.toJson().c_str());
}

void HostBridge::addCallback(const std::string& group, const std::string& name, Handler handler) {
  // An empty handler is never stored, since calling an empty std::function throws.
  if (!handler) return;
  state().registrations.push_back({group, name, std::move(handler)});
}

void HostBridge::removeGroup(const std::string& group) {
  auto& all = state().registrations;
  // remove_if keeps the remaining entries in order, so the oldest registration of a name still
  // comes first for deliver().
  all.erase(std::remove_if(all.begin(), all.end(), [&](const Registration& r) { return r.group == group; }), all.end());
}

bool HostBridge::deliver(const std::string& name, const engine::Value& value) {
  const auto& all = state().registrations;
  auto it = std::find_if(all.begin(), all.end(), [&](const Registration& r) { return r.name == name; });
  if (it == all.end()) {
    engine::log("HostBridge: nothing registered for \"%s\"; answer dropped", name.c_str());
    return false;
  }
  // A copy: the handler may remove its own group (a popup closing) while it runs.
  Handler handler = it->handler;
  handler(value);
  return true;
}

void HostBridge::post(const std::string& name, engine::Value value) {
  // The lambda owns its name and value, as the caller's may be gone when it runs. The lookup also
  // happens then, so a group removed in between is no longer found.
  engine::Director::getInstance()->performInMainThread(
      [name, value = std::move(value)] { HostBridge::deliver(name, value); });
}

void HostBridge::setHost(HostEndpoint* host) { state().host = host; }

HostEndpoint* HostBridge::getHost() { return state().host; }

void HostBridge::resetForTests() { state() = BridgeState(); }
