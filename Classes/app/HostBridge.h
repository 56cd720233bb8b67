#pragma once
// The game's only path to the app's host side (store, ads, leaderboard,
// rating, analytics, social login). A message goes out by name with an
// optional map of parameters (texts, integers, maps) and gets no reply; the
// host answers later by callback name, and the first live registration of
// that name receives the value. Each registering object removes its group
// when it is destroyed, so an answer never reaches a dead object.
// Main thread only; a host answering from another thread uses post().
#include <functional>
#include <string>

#include "engine/base/Value.h"

// The host side behind the bridge (the desktop host, a platform shell).
class HostEndpoint {
 public:
  virtual ~HostEndpoint() = default;
  // `params` is null for a message without parameters.
  virtual void onMessage(const std::string& name, const engine::Value& params) = 0;
};

class HostBridge {
 public:
  using Handler = std::function<void(const engine::Value&)>;

  static void send(const std::string& name, const engine::Value& params = engine::Value());

  static void addCallback(const std::string& group, const std::string& name, Handler handler);
  static void removeGroup(const std::string& group);

  // Hands `value` to the first live registration of `name`, at once; false,
  // after a log line, when nothing is registered (the answer is dropped).
  static bool deliver(const std::string& name, const engine::Value& value);
  // The same from any thread, at the start of the next frame on the main thread.
  static void post(const std::string& name, engine::Value value);

  // Not owned; without a host, messages are logged and dropped.
  static void setHost(HostEndpoint* host);
  static HostEndpoint* getHost();

  // Test-only: forgets the host and every registration.
  static void resetForTests();
};
