// The login and logout popup: its buttons ask the host and leave it open,
// the host's login answer is taken while it is open, and it closes through
// the map.
#include "social/FacebookLayer.h"

#include "game/meta/MetaPopupFixture.h"
#include "social/FacebookUtil.h"

namespace {

// Drives the login and logout popups from both sides: taps on their buttons, whose requests are
// read back from the recorded host calls, and an answer delivered as the host would send it. The
// answer ends up in FacebookUtil, a singleton that outlives each test, so TearDown clears the user
// there before the base fixture takes down the rest.
class FacebookLayerTest : public MetaPopupFixture {
 protected:
  void TearDown() override {
    FacebookUtil::getInstance()->setUserInfo(nullptr);
    MetaPopupFixture::TearDown();
  }
};

}  // namespace

TEST_F(FacebookLayerTest, LoginAndLogoutAskTheHostAndLeaveThePopupOpen) {
  struct Case {
    FacebookLayer* (*show)(engine::Node*);
    const char* button;
    const char* eventcode;
    const char* toBeCalled;
  };
  const Case cases[] = {{&FacebookLayer::showLogin, "touchFacebookLoginBtn", "login", "loginCallback"},
                        {&FacebookLayer::showLogout, "touchFacebookLogoutBtn", "logout", "logoutCallback"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Drops the request of the earlier case, so that exactly one call is expected for each button.
    host.sent.clear();
    FacebookLayer* popup = c.show(map.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), FacebookLayer::kZOrder);
    wait(0.5f);
    tap(popup, c.button);
    auto calls = host.named("callFacebook");
    ASSERT_EQ(calls.size(), 1u);
    // The whole map is compared, so an extra key fails as well. The to_be_called entry names the
    // callback under which the host's answer is to come back.
    EXPECT_EQ(calls[0].second, engine::Value(engine::ValueMap{{"eventcode", engine::Value(c.eventcode)},
                                                              {"to_be_called", engine::Value(c.toBeCalled)}}));
    // Half a second is enough for a popup to close in the other tests, so one still on the map was
    // not closing.
    wait(0.5f);
    EXPECT_EQ(popup->getParent(), map.get());
    popup->removeFromParent();
  }
}

// On the map nothing else listens for the login answer that the popup's
// own button asks for.
TEST_F(FacebookLayerTest, TheLoginAnswerIsTakenWhileThePopupIsOpen) {
  FacebookLayer* popup = FacebookLayer::showLogin(map.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(HostBridge::deliver("loginCallback", engine::ValueMap{{"mUserName", engine::Value("Mia")},
                                                                    {"mUserId", engine::Value("42")},
                                                                    {"mHeadPicPath", engine::Value("heads/42.png")}}));
  EXPECT_TRUE(data()->getFacebookLogin());
  ASSERT_NE(FacebookUtil::getInstance()->getUserInfo(), nullptr);
  EXPECT_EQ(FacebookUtil::getInstance()->getUserInfo()->userName, "Mia");
  EXPECT_TRUE(FacebookUtil::getInstance()->getUserInfo()->parsed);

  // The popup listens only while it is open: deliver returned true before this removal and must
  // return false after it, when nobody takes the answer.
  popup->removeFromParent();
  EXPECT_FALSE(HostBridge::deliver("loginCallback", engine::Value()));
}

TEST_F(FacebookLayerTest, CloseAndKeepPlayingCloseItThroughTheMap) {
  for (const char* button : {"touchCloseBtn", "touchKeepBtn"}) {
    SCOPED_TRACE(button);
    map->finished.clear();
    FacebookLayer* popup = FacebookLayer::showLogout(map.get());
    ASSERT_NE(popup, nullptr);
    wait(0.5f);
    tap(popup, button);
    wait(0.5f);
    EXPECT_EQ(map->finished, std::vector<engine::Node*>{popup});
    // Closing the logout popup, by either button, must not send a logout request.
    EXPECT_TRUE(host.named("callFacebook").empty());
  }
  // The count runs over both passes: one click sound for each button.
  EXPECT_EQ(effectCount("music/btn.mp3"), 2);
}
