/*
 * Records and logs the game's messages and answers some of them a few frames later. onMessage()
 * picks the answer, answerLater() queues it in pending_, and one scheduler timer runs tick() every
 * frame to count the queue down and deliver what is due. The timer exists only while answers are
 * waiting, so an idle host costs nothing per frame.
 */
#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr const char* kTimerKey = "DesktopHost.answers";

engine::Value messageValue(const std::string& name, const engine::Value& params) {
  return engine::ValueMap{{"name", name}, {"params", params.isNull() ? engine::Value(engine::ValueMap{}) : params}};
}

engine::Value localProfile() {
  return engine::ValueMap{{"mUserName", "Drupelle Player"}, {"mUserId", "local-player"}, {"mHeadPicPath", ""}};
}

}  // namespace

// The timer's callback captures this, so it must be dead before the object goes.
DesktopHost::~DesktopHost() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void DesktopHost::onMessage(const std::string& name, const engine::Value& params) {
  messages_.push_back({name, params});
  engine::log("host: %s", messageValue(name, params).toJson().c_str());

  if (name == "purchase") {
    answerLater(params, "purchaseCallback",
                engine::ValueMap{{"productId", params["productId"].asInt()}, {"result", storeFails_ ? 0 : 1}});
  } else if (name == "showRateDialog") {
    answerLater(params, "rateCallback", engine::ValueMap{});
  } else if (name == "callFacebook" && params["eventcode"].asString() == "login") {
    answerLater(params, "loginCallback", localProfile());
  }
}

engine::Value DesktopHost::messagesAsValue() const {
  engine::ValueVector list;
  for (const auto& message : messages_) list.push_back(messageValue(message.name, message.params));
  return list;
}

// The game names the callback it waits for in "to_be_called"; the usual one otherwise.
void DesktopHost::answerLater(const engine::Value& params, const char* defaultCallback, engine::Value value) {
  std::string callback = params["to_be_called"].asString();
  if (callback.empty()) callback = defaultCallback;
  // Counted down once per tick: 3, 2, 1, 0, so delivery comes on the third tick that sees this
  // answer.
  pending_.push_back({kAnswerDelayFrames, callback, std::move(value)});
  auto* scheduler = engine::Director::getInstance()->getScheduler();
  if (!scheduler->isScheduled(kTimerKey, this))
    scheduler->schedule([this](float) { tick(); }, this, 0, engine::Scheduler::kRepeatForever, 0, false, kTimerKey);
}

void DesktopHost::tick() {
  std::vector<PendingAnswer> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->framesLeft > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(*it));
    // Erasing in place keeps the order, so answers due in the same tick go out in the order they
    // were queued.
    it = pending_.erase(it);
  }
  // A handler that queues an answer below then finds no live timer, and answerLater() schedules a
  // new one.
  if (pending_.empty()) engine::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
  // Delivered after the bookkeeping: a handler may send a message that queues a new answer.
  for (const auto& answer : due) HostBridge::deliver(answer.name, answer.value);
}
