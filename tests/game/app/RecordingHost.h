/*
 * Stores host messages in the order they arrive, for tests to inspect.
 */
#pragma once
// A host side that keeps every message the game sends.
#include <string>
#include <utility>
#include <vector>

#include "app/HostBridge.h"

class RecordingHost : public HostEndpoint {
 public:
  void onMessage(const std::string& name, const engine::Value& params) override { sent.push_back({name, params}); }
  // Returns copies in sending order, so the result stays unchanged when more messages arrive;
  // empty if none match.
  std::vector<std::pair<std::string, engine::Value>> named(const std::string& name) const {
    std::vector<std::pair<std::string, engine::Value>> out;
    for (const auto& m : sent)
      if (m.first == name) out.push_back(m);
    return out;
  }
  std::vector<std::pair<std::string, engine::Value>> sent;
};
