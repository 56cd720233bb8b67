/*
 * Checks the popup shown at the end of a level, won or lost. A test first sets the level being
 * played and the highest one unlocked, since a win compares the two, then opens the popup and
 * reads what it stored, sent, played and showed. Stars, fireworks and closing are spread over
 * time, so many checks run frames first. The sounds, host messages and saved data pile up within a
 * test, and loops clear or reset what they count.
 */
#include "game/popups/PopupFixture.h"

namespace {

class LevelResultLayerTest : public PopupFixture {
 protected:
  LevelResultLayer* win(int level, int score, int stars) {
    return open<LevelResultLayer>("ui/LevelSuccessLayer.ccbi",
                                  [=](LevelResultLayer* p) { p->initLevelInfos(true, level, score, stars); });
  }
  // The same class as a win, opened from another layout with the won flag off.
  LevelResultLayer* lose(int level) {
    return open<LevelResultLayer>("ui/LevelFailLayer.ccbi",
                                  [=](LevelResultLayer* p) { p->initLevelInfos(false, level, 1234, 0); });
  }
  // A star counts as shown once its placeholder node has been given a child.
  static int starsShown(LevelResultLayer* popup) {
    int n = 0;
    for (int star = 1; star <= 3; ++star) n += named(popup, "m_pStar" + std::to_string(star))->getChildrenCount() > 0;
    return n;
  }
  // Sets the level being played and the highest unlocked; equal numbers make a win the first one
  // at the frontier.
  void playing(int level, int maxLevel) {
    data()->setLevelInd(level);
    data()->unlockLevel(maxLevel);
  }
};

}  // namespace

TEST_F(LevelResultLayerTest, AWinStoresItsStarsAndMovesOnOnlyFromTheHighestLevel) {
  struct Case {
    const char* what;
    int level, maxLevel, starsBefore, starsNow;
    int expectStored, expectLevelInd;
    bool expectNext;
  };
  // The newest result is stored, not the best, so a replay that drops from 3 stars to 1 stores 1;
  // a win with 0 stars is stored as 1. The current level moves on only when it is also the
  // highest: 3 of 3 goes to 4, while 2 of 3 stays. Level 158 has no successor, so it stays and its
  // next button is disabled.
  const Case cases[] = {
      {"first win of the newest level", 1, 1, 0, 2, 2, 2, true},
      {"replay with fewer stars", 1, 3, 3, 1, 1, 1, true},
      {"replay with more stars", 2, 3, 1, 3, 3, 2, true},
      {"a win under the first star still reads as won", 3, 3, 0, 0, 1, 4, true},
      {"the last level", 158, 158, 0, 3, 3, 158, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playing(c.level, c.maxLevel);
    data()->levelStoreData[c.level].result = c.starsBefore;
    LevelResultLayer* popup = win(c.level, 4321, c.starsNow);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(data()->levelStoreData[c.level].result, c.expectStored);
    // The result must also be saved under its own key, here "result1" for level 1; the default of
    // -1 exposes a key that was never written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(("result" + std::to_string(c.level)).c_str(), -1),
              c.expectStored);
    EXPECT_EQ(data()->getLevelInd(), c.expectLevelInd);
    EXPECT_EQ(static_cast<engine::MenuItem*>(named(popup, "touchNextBtn"))->isEnabled(), c.expectNext);
    EXPECT_EQ(text(popup, "mLevelLabel"), "Level " + std::to_string(c.level));
    EXPECT_EQ(text(popup, "mScoreLabel"), "4321");
    popup->removeFromParent();
  }
  EXPECT_TRUE(data()->levelStoreData[2].isUnlocked);
  EXPECT_FALSE(data()->unlockLevel(159));
  // One win sound for each of the five rows.
  EXPECT_EQ(effectCount("music/cat_win.mp3"), 5);
}

TEST_F(LevelResultLayerTest, EveryWinSubmitsTheLevelNumber) {
  playing(3, 3);
  win(3, 9999, 1)->removeFromParent();
  win(3, 5000, 2)->removeFromParent();
  auto submitted = host.named("submitScore");
  ASSERT_EQ(submitted.size(), 2u);
  // The message's "score" is the level number, 3, and not the points 9999 or 5000.
  for (const auto& message : submitted) EXPECT_EQ(message.second, (engine::ValueMap{{"score", 3}}));
}

TEST_F(LevelResultLayerTest, ALossShowsTheLevelAndChangesNothing) {
  playing(2, 2);
  data()->levelStoreData[2].result = 1;
  LevelResultLayer* popup = lose(2);
  ASSERT_NE(popup, nullptr);
  // Long enough for delayed effects to appear, so the single crying sound is all a loss plays.
  frames(180);
  EXPECT_EQ(text(popup, "mLevelLabel"), "Level 2");
  EXPECT_EQ(effects(), std::vector<std::string>{"music/cat_cry.mp3"});
  EXPECT_TRUE(host.sent.empty());
  EXPECT_EQ(data()->levelStoreData[2].result, 1);
  EXPECT_EQ(data()->getLevelInd(), 2);
}

TEST_F(LevelResultLayerTest, StarsFollowOneAnotherAndTheFireworksComeWhatever) {
  for (int stars : {0, 2, 3}) {
    SCOPED_TRACE(stars);
    // The sound counts below are per pass, so the previous pass must not leak in.
    engine::AudioEngine::getInstance()->clearRequests();
    playing(1, 3);
    LevelResultLayer* popup = win(1, 100, stars);  // 0.5 s in: the first star has started
    ASSERT_NE(popup, nullptr);
    if (stars > 0) {
      EXPECT_EQ(starsShown(popup), 1);
      // A star waits for the one before it: after 20 more frames there is still only one.
      frames(20);  // star 1 still animating
      EXPECT_EQ(starsShown(popup), 1);
    }
    frames(180);
    EXPECT_EQ(starsShown(popup), stars);
    EXPECT_EQ(effectCount("music/shengli_star.mp3"), stars);
    // The number of fires doesn't depend on the stars; a win with 0 stars gets all four as well.
    EXPECT_EQ(effectCount("music/shengli_fire.mp3"), 4);
    popup->removeFromParent();
  }
}

// Each effect is a burst for its moment: read, it waits for its star or
// its fire, the staged ones too.
TEST_F(LevelResultLayerTest, EffectsWaitQuietlyForTheirMoment) {
  playing(1, 3);
  LevelResultLayer* popup = win(1, 100, 0);  // no stars; the fireworks were read just now
  ASSERT_NE(popup, nullptr);
  // The count is of live particles, so 0 means that the effect has not burst yet.
  auto sparks = [&](const char* name) {
    auto* effect = dynamic_cast<engine::ParticleSystem*>(named(popup, name));
    return effect ? effect->getParticleCount() : 0;
  };
  for (const char* quiet : {"mEffect1", "mEffect2", "mEffect3", "mFire2", "mFire3", "mFire4"})
    EXPECT_EQ(sparks(quiet), 0u) << quiet;
  frames(75);  // the last fire's moment has come
  EXPECT_GT(sparks("mFire4"), 0u);
}

TEST_F(LevelResultLayerTest, OneRatingRequestEarnsOneReward) {
  playing(2, 3);  // level 2 asks for a rating
  LevelResultLayer* popup = win(2, 100, 1);
  ASSERT_NE(popup, nullptr);
  auto asked = host.named("showRateDialog");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].second,
            (engine::ValueMap{{"to_be_called", "rateCallback"}, {"to_group", "RateCallbackSelector"}}));

  // Taken before the answer, so that the award animation shows as exactly one extra child and its
  // removal as a return to this count.
  const size_t children = popup->getChildrenCount();
  EXPECT_TRUE(HostBridge::deliver("rateCallback", engine::Value()));
  // The popup goes on listening after the first answer, so this one arrives too but must earn
  // nothing: the balance stays at 60.
  EXPECT_TRUE(HostBridge::deliver("rateCallback", engine::Value()));  // a repeated answer
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 60);
  EXPECT_EQ(popup->getChildrenCount(), children + 1);  // the award animation
  frames(120);
  EXPECT_EQ(popup->getChildrenCount(), children);

  popup->removeFromParent();
  // With the popup removed nobody listens for the rating any more.
  EXPECT_FALSE(HostBridge::deliver("rateCallback", engine::Value()));
}

TEST_F(LevelResultLayerTest, NoRatingWithoutTheLevelsFlag) {
  playing(1, 3);
  ASSERT_NE(win(1, 100, 1), nullptr);
  EXPECT_TRUE(host.named("showRateDialog").empty());
  // An answer nobody asked for: level 1 makes no rating request, so no gems may follow.
  HostBridge::deliver("rateCallback", engine::Value());
  EXPECT_EQ(data()->storeInfo[STORE_GEMS], 0);
}

TEST_F(LevelResultLayerTest, EveryButtonLeadsToTheLevelMapWithoutMusic) {
  for (const char* button : {"touchNextBtn", "touchRetryBtn", "closeLevelResultLayer"}) {
    SCOPED_TRACE(button);
    // The previous pass ended on the level map, so the scene has to be put back before the next
    // button is tried.
    engine::Director::getInstance()->replaceScene(scene);  // back on the play screen
    engine::AudioEngine::getInstance()->clearRequests();
    engine::AudioEngine::getInstance()->playBackgroundMusic("music/bgm_level_win.mp3", false);
    playing(5, 9);
    LevelResultLayer* popup = win(5, 100, 0);
    ASSERT_NE(popup, nullptr);
    // Changing the scene or closing can drop the popup's last other reference; this one keeps it
    // valid for the lines after the tap.
    engine::RefPtr<LevelResultLayer> hold(popup);
    tap(popup, button);
    // Stopped: the map's own track may start, which it could not over this one.
    EXPECT_NE(engine::AudioEngine::getInstance()->getCurrentMusic(), "music/bgm_level_win.mp3");
    EXPECT_EQ(effects().back(), "music/btn.mp3");
    frames(30);  // the close button's "disappear"
    EXPECT_EQ(sceneShown(), "map");
    popup->removeFromParent();
  }
}

TEST_F(LevelResultLayerTest, AClosingPopupIgnoresFurtherPresses) {
  playing(5, 9);
  LevelResultLayer* popup = lose(5);
  ASSERT_NE(popup, nullptr);
  engine::RefPtr<LevelResultLayer> hold(popup);
  tap(popup, "closeLevelResultLayer");
  tap(popup, "touchRetryBtn");  // too late
  EXPECT_EQ(effectCount("music/btn.mp3"), 1);
  // The change of scene waits for the closing animation, so right after the tap no new scene is
  // shown; 30 frames later the map is.
  EXPECT_EQ(sceneShown(), "");
  frames(30);
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_EQ(sceneShown(), "map");
}
