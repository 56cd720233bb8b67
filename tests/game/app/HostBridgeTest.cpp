/*
 * Drives HostBridge in both directions: send goes out to the installed host, while deliver and
 * post bring answers in to handlers registered under a group and a name. Outgoing messages collect
 * in host.sent and answers in heard, so each test compares these lists after its calls. The
 * fixture resets the bridge before and after each test, which keeps registrations from carrying
 * over.
 */
#include "game/app/HostBridgeFixture.h"

namespace {

class RecordingHost : public HostEndpoint {
 public:
  void onMessage(const std::string& name, const engine::Value& params) override { sent.push_back({name, params}); }
  std::vector<std::pair<std::string, engine::Value>> sent;
};

}  // namespace

class HostBridgeTest : public HostBridgeFixture<RecordingHost> {
 protected:
  // Registers a handler that records which registration got which answer.
  void listen(const std::string& group, const std::string& name, const std::string& who) {
    // The handler holds this, so it must not run after the fixture is gone; who is copied because
    // the argument ends with the call.
    HostBridge::addCallback(group, name, [this, who](const engine::Value& v) { heard.push_back({who, v}); });
  }

  std::vector<std::pair<std::string, engine::Value>> heard;
};

TEST_F(HostBridgeTest, MessagesReachTheHostWithTheirParameters) {
  HostBridge::send("checkUpdate");
  engine::Value level = engine::ValueMap{{"level", "level-3"}};
  HostBridge::send("startLevel", level);
  ASSERT_EQ(host.sent.size(), 2u);
  EXPECT_EQ(host.sent[0].first, "checkUpdate");
  // A message sent without parameters reaches the host as a null value.
  EXPECT_TRUE(host.sent[0].second.isNull());
  EXPECT_EQ(host.sent[1].second, level);

  HostBridge::setHost(nullptr);
  HostBridge::send("more");  // without a host: logged, nothing breaks
  EXPECT_EQ(host.sent.size(), 2u);
}

TEST_F(HostBridgeTest, FirstLiveRegistrationOfTheNameGetsTheAnswer) {
  listen("GameLoading", "loginCallback", "loading");
  listen("GamePlayLayer", "loginCallback", "play");
  listen("RateCallbackSelector", "rateCallback", "rate");

  // Two groups hold this name, yet one entry is heard: the earlier registration takes the answer
  // alone.
  EXPECT_TRUE(HostBridge::deliver("loginCallback", engine::ValueMap{{"mUserName", "Ann"}}));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "loading");
  EXPECT_EQ(heard[0].second["mUserName"].asString(), "Ann");

  // With the first group gone, the same name falls to the next one registered.
  HostBridge::removeGroup("GameLoading");
  HostBridge::deliver("loginCallback", engine::Value());
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].first, "play");

  HostBridge::removeGroup("GamePlayLayer");
  EXPECT_FALSE(HostBridge::deliver("loginCallback", engine::Value()));
  EXPECT_FALSE(HostBridge::deliver("logoutCallback", engine::Value()));  // nothing registers it
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(HostBridgeTest, HandlerMayRemoveItsOwnGroupWhileRunning) {
  int calls = 0;
  HostBridge::addCallback("BuyGemsBox", "purchaseCallback", [&](const engine::Value&) {
    ++calls;
    // The first delivery adds 1 and swaps the registration, the second adds 10, giving 11. Were
    // the new handler run within the same delivery, the total would be 21.
    HostBridge::removeGroup("BuyGemsBox");
    HostBridge::addCallback("Later", "purchaseCallback", [&](const engine::Value&) { calls += 10; });
  });
  HostBridge::deliver("purchaseCallback", engine::Value());
  HostBridge::deliver("purchaseCallback", engine::Value());
  EXPECT_EQ(calls, 11);
}

TEST_F(HostBridgeTest, PostedAnswersArriveOnTheNextFrame) {
  listen("RateCallbackSelector", "rateCallback", "rate");
  HostBridge::post("rateCallback", engine::Value());
  // post leaves the handler uncalled until a frame runs, unlike deliver, which calls it at once.
  EXPECT_TRUE(heard.empty());
  frames(1);
  EXPECT_EQ(heard.size(), 1u);
}
