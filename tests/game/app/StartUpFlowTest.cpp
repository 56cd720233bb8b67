/*
 * Runs the whole launch frame by frame and checks what a player or the host would notice: the
 * loading screen giving way to the menu, the messages sent, the saved switches and the menu's fit
 * on a narrow phone. Each test starts the app through the loop and advances about 70 frames,
 * enough for loading to end, before it looks at the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/View.h"
#include "game/app/HeadlessGameFixture.h"
#include "support/LogCapture.h"

namespace {

// The real start-up on the built assets behind the test catalogue.
class StartUpFlow : public HeadlessGameFixture {
 protected:
  std::vector<std::string> contentPaths() const override {
    return {DRUPELLE_TEST_DATA "/game/", DRUPELLE_ASSETS_DIR "/"};
  }
  std::vector<std::string> messageNames() {
    std::vector<std::string> names;
    for (auto& m : host.getMessages()) names.push_back(m.name);
    return names;
  }
};

TEST_F(StartUpFlow, LoadsEveryPictureThenEntersTheMenuOnceAndTellsTheHost) {
  LogCapture log;
  ASSERT_TRUE(loop.start(app));
  EXPECT_EQ(sceneName(), "loading");
  // At 1/60 s a frame, 59 frames fall just short of that second, so no picture may have been
  // reported yet.
  frames(59);  // the loading layout stays up for a second before the requests
  EXPECT_EQ(log.count("plistImageAsyncCallback"), 0);
  frames(10);
  EXPECT_EQ(sceneName(), "menu");
  EXPECT_EQ(log.count("plistImageAsyncCallback nowLoadNum:"), 193);
  EXPECT_EQ(log.count("nowLoadNum:193,maxLoadNum:193"), 1);
  EXPECT_EQ(messageNames(), (std::vector<std::string>{"hideAdmobAds", "showVelnoraAds", "checkUpdate"}));
  // Index 1 is showVelnoraAds, whose place the comparison above has just fixed.
  EXPECT_EQ(host.getMessages()[1].params["adsType"].asInt(), 1);
  EXPECT_EQ(DataHandle::getInstance()->storeInfo[STORE_LIFE], 15);
  EXPECT_EQ(engine::AudioEngine::getInstance()->getCurrentMusic(), "music/game_background_snd_1.mp3");
}

TEST_F(StartUpFlow, MenuSwitchesAreSavedAtOnceAndReadBackOnTheNextStart) {
  ASSERT_TRUE(loop.start(app));
  frames(70);
  ASSERT_EQ(sceneName(), "menu");
  ASSERT_TRUE(tap("touchBgMusicBtn"));
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  ASSERT_TRUE(tap("touchSoundBtn"));
  loop.finish();

  // Dropping both the data handle and the store makes the values come from the file; a surviving
  // singleton could answer from memory.
  DataHandle::resetForTests();
  engine::UserDefault::destroyInstance();
  engine::UserDefault::getInstance()->open(dir.file("UserDefault.sqlite"));
  EXPECT_FALSE(DataHandle::getInstance()->getBgmOn());
  EXPECT_FALSE(DataHandle::getInstance()->getSoundOn());
}

// A 20:9 phone leaves a design area 576 wide; the row of switches and host
// buttons along the bottom must not run off its sides.
TEST_F(StartUpFlow, OnANarrowPhoneEveryMenuButtonStaysOnScreen) {
  auto view = engine::View::create("phone");
  view->setFrameSize(720, 1600);
  // The view is set before the start so that the first layout already uses it: 1600/1280 is 1.25,
  // and 720/1.25 gives the 576.
  engine::Director::getInstance()->setView(view);
  ASSERT_TRUE(loop.start(app));
  frames(70);
  ASSERT_EQ(sceneName(), "menu");
  float width = view->getDesignResolutionSize().width;
  for (const char* name : {"touchBgMusicBtn", "touchSoundBtn", "touchRankBtn", "touchRateBtn", "touchMoreBtn"}) {
    engine::Node* button = engine::Director::getInstance()->getRunningScene()->findDescendant(
        [&](engine::Node* n) { return n->getName() == name && n->isVisibleInTree(); });
    ASSERT_NE(button, nullptr) << name;
    engine::Size size = button->getContentSize();
    // Both edges are converted to world space, so scaling and offsets of parent nodes count as
    // well.
    EXPECT_GE(button->convertToWorldSpace({0, 0}).x, 0) << name;
    EXPECT_LE(button->convertToWorldSpace({size.width, 0}).x, width) << name;
  }
}

}  // namespace
