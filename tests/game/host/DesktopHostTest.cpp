/*
 * Sends messages through the static HostBridge to a host that records them and answers some a
 * fixed number of frames later. Tests step the frames by hand, then read the host's message list
 * or the answers gathered in `heard`. An answer goes to the callback the request names in
 * to_be_called, and is lost if that callback has been removed by then.
 */
#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "game/app/HostBridgeFixture.h"

class DesktopHostTest : public HostBridgeFixture<DesktopHost> {
 protected:
  void listen(const std::string& name) {
    // The name is captured by value, because the callback runs long after this call has returned.
    HostBridge::addCallback("Test", name, [this, name](const engine::Value& v) { heard.push_back({name, v}); });
  }

  // The product goes out as text, "3", and comes back in the answer as the number 3. The group
  // named here is not the one listen() registers under, and the answer still arrives.
  static engine::Value purchase(const char* product) {
    return engine::ValueMap{{"productId", product}, {"to_be_called", "purchaseCallback"}, {"to_group", "BuyGemsBox"}};
  }

  // In order of arrival, which the login test relies on.
  std::vector<std::pair<std::string, engine::Value>> heard;
};

TEST_F(DesktopHostTest, KeepsEveryMessageOldestFirst) {
  HostBridge::send("hideAdmobAds");
  HostBridge::send("submitScore", engine::ValueMap{{"score", 12}});
  EXPECT_EQ(host.messagesAsValue().toJson(),
            R"([{"name":"hideAdmobAds","params":{}},{"name":"submitScore","params":{"score":12}}])");
  ASSERT_EQ(host.getMessages().size(), 2u);
  // A message sent without parameters is kept as null, though it is written out as {}.
  EXPECT_TRUE(host.getMessages()[0].params.isNull());
}

TEST_F(DesktopHostTest, PurchaseIsAnsweredThreeFramesLater) {
  listen("purchaseCallback");
  HostBridge::send("purchase", purchase("3"));
  // Stops one frame short of the delay, so the single frame after it pins the moment of the
  // answer.
  frames(DesktopHost::kAnswerDelayFrames - 1);
  EXPECT_TRUE(heard.empty());
  frames(1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].second.toJson(), R"({"productId":3,"result":1})");
  // Further frames must not bring the same answer twice.
  frames(10);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DesktopHostTest, FailingStoreAnswersResultZero) {
  listen("purchaseCallback");
  host.setStoreFails(true);
  HostBridge::send("purchase", purchase("1"));
  frames(DesktopHost::kAnswerDelayFrames);
  ASSERT_EQ(heard.size(), 1u);
  // A failed purchase is still answered and still names its product, so the caller can tell which
  // one failed.
  EXPECT_EQ(heard[0].second["result"].asInt(), 0);
  EXPECT_EQ(heard[0].second["productId"].asInt(), 1);
}

TEST_F(DesktopHostTest, RatingAndLoginAreAnsweredButLogoutIsNot) {
  listen("rateCallback");
  listen("loginCallback");
  listen("logoutCallback");
  HostBridge::send("showRateDialog",
                   engine::ValueMap{{"to_be_called", "rateCallback"}, {"to_group", "RateCallbackSelector"}});
  HostBridge::send("callFacebook", engine::ValueMap{{"eventcode", "login"}, {"to_be_called", "loginCallback"}});
  HostBridge::send("callFacebook", engine::ValueMap{{"eventcode", "logout"}, {"to_be_called", "logoutCallback"}});
  HostBridge::send("showInterstitialsAds");
  frames(DesktopHost::kAnswerDelayFrames);
  // Four messages, two answers. Logout names a callback that is listening and still gets none; the
  // advert names no callback at all.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, "rateCallback");
  EXPECT_EQ(heard[1].first, "loginCallback");
  const engine::Value& profile = heard[1].second;
  EXPECT_FALSE(profile["mUserName"].asString().empty());
  EXPECT_FALSE(profile["mUserId"].asString().empty());
  EXPECT_TRUE(profile.has("mHeadPicPath"));
  EXPECT_EQ(profile["mHeadPicPath"].asString(), "");
}

TEST_F(DesktopHostTest, AnswerToAClosedPopupIsDropped) {
  // Registered under the group that is removed below; listen() would put it under "Test", where it
  // would survive.
  HostBridge::addCallback("BuyGemsBox", "purchaseCallback", [this](const engine::Value& v) {
    heard.push_back({"", v});
  });
  HostBridge::send("purchase", purchase("2"));
  HostBridge::removeGroup("BuyGemsBox");  // the shop closed while the store was busy
  frames(DesktopHost::kAnswerDelayFrames + 1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(DesktopHostTest, AnswerHandlerMaySendAgain) {
  int answers = 0;
  HostBridge::addCallback("Test", "purchaseCallback", [&](const engine::Value&) {
    // Sends from inside an answer, while the host is still delivering. The count stops the chain
    // after one more request.
    if (++answers == 1) HostBridge::send("purchase", purchase("4"));
  });
  HostBridge::send("purchase", purchase("1"));
  // Two full delays: the first answer falls on the last frame of the first, the second on the last
  // frame of the second.
  frames(2 * DesktopHost::kAnswerDelayFrames);
  EXPECT_EQ(answers, 2);
}

TEST_F(DesktopHostTest, EveryMessageIsLoggedAsOneJsonLine) {
  std::vector<std::string> lines;
  auto previous = engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  HostBridge::send("startLevel", engine::ValueMap{{"level", "level-7"}});
  // Put back before the assertions, since a failing ASSERT leaves the test at once and the sink
  // refers to the local `lines`.
  engine::setLogSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"(host: {"name":"startLevel","params":{"level":"level-7"}})");
}
