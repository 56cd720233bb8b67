#pragma once
// The host side of the desktop build. It logs every message as one JSON
// line ("host: {...}"), keeps them all for the state dump, and plays the
// services the game waits on: the store (every purchase succeeds unless set
// to fail), the rating dialog and the social login with a local profile.
// Each answer reaches the game a few frames after the message, on the main
// thread, as a real host's would.
#include <string>
#include <vector>

#include "app/HostBridge.h"
#include "automation/HostMessageLog.h"

class DesktopHost : public HostEndpoint, public HostMessageLog {
 public:
  static constexpr int kAnswerDelayFrames = 3;

  struct Message {
    std::string name;
    engine::Value params;  // null when the message had none
  };

  DesktopHost() = default;
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // `--store fail`: purchases are answered with result 0.
  void setStoreFails(bool fails) { storeFails_ = fails; }

  void onMessage(const std::string& name, const engine::Value& params) override;

  // Oldest first.
  const std::vector<Message>& getMessages() const { return messages_; }
  engine::Value messagesAsValue() const override;

 private:
  struct PendingAnswer {
    int framesLeft;
    std::string name;
    engine::Value value;
  };
  void answerLater(const engine::Value& params, const char* defaultCallback, engine::Value value);
  void tick();

  bool storeFails_ = false;
  std::vector<Message> messages_;
  std::vector<PendingAnswer> pending_;
};
