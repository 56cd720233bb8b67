// The map screen's entries, buttons, popups and back key.
#include "engine/nodes/Label.h"
#include "game/levelmap/LevelMapFixture.h"
#include "support/ShownPicture.h"

namespace {

// Plays the map screen as a user would and checks what comes of it. A test usually prepares the
// store with progress() and setLives(), opens the map, then taps buttons by name or calls the
// layer's own methods to open popups. Results are read back from the store, the list of open
// popups, the scene name, the audio requests and the messages the host recorded. progress() has to
// come before openMap(), since a fresh store takes the new player's way in. Frames must run
// between steps for presses, animations and scene changes to take effect.
class MapScreen : public LevelMapFixture {
 protected:
  // Returns a reference into the store, so tests set values through it as well as read them.
  int64_t& store(int key) { return data()->storeInfo[key]; }
  std::vector<std::string> hostMessages() {
    std::vector<std::string> names;
    for (auto& m : host.getMessages()) names.push_back(m.name);
    return names;
  }
};

TEST_F(MapScreen, ANewPlayerGets100GemsOnceAndTheDailyRewardOnlyNextTime) {
  // There is no progress() call here, so the store still describes a new player. The second
  // openMap() finds the same store with that mark cleared, and the daily reward adds 5 to the 100
  // gems.
  openMap();
  EXPECT_EQ(store(STORE_GEMS), 100);
  EXPECT_FALSE(data()->isNewUser());
  EXPECT_FALSE(isOpen("DailyRewardLayer"));
  frames(200);
  EXPECT_EQ(popups(), std::vector<std::string>{});  // the award animation went away by itself
  openMap();
  EXPECT_TRUE(isOpen("DailyRewardLayer"));
  EXPECT_EQ(store(STORE_GEMS), 105);  // the first day's reward
}

TEST_F(MapScreen, TheStartPanelShowsTheLevelsGoalsAndHidesEmptySlots) {
  progress(3, 3);
  GameLevelLayer* map = openMap();
  // Looks the panel up afresh on each call, because opening level 2 replaces the panel of level 1.
  // Hidden nodes are found too, which find() would not return.
  auto slotNode = [](const std::string& name) {
    engine::Node* panel = popupNode("ui/StartLevelNode.ccbi");
    return panel ? panel->findDescendant([&](engine::Node* n) { return n->getName() == name; }) : nullptr;
  };
  auto count = [&](int slot) {
    auto* label = dynamic_cast<engine::Label*>(slotNode("s_AimNum" + std::to_string(slot)));
    return label ? label->getString() : "<none>";
  };
  map->addStartLevelNode(1);  // ten of candy 1, five floors
  EXPECT_TRUE(showsPicture(slotNode("s_GoldSp1"), "game/candy1.png"));
  EXPECT_EQ(count(1), "10");
  EXPECT_TRUE(showsPicture(slotNode("s_GoldSp2"), "grid/map_bg1.png"));
  EXPECT_EQ(count(2), "5");
  for (const char* hidden : {"s_GoldSp3", "s_AimNum3", "s_GoldSp4", "s_AimNum4"}) {
    ASSERT_NE(slotNode(hidden), nullptr) << hidden;
    EXPECT_FALSE(slotNode(hidden)->isVisible()) << hidden;
  }
  map->addStartLevelNode(2);  // two combo goals in slots 2 and 3
  // Slot 1 holds no combo goal, so its count must not stand at 100, the x that the wide pictures
  // give to slots 2 and 3.
  const float plainX = slotNode("s_AimNum1")->getPositionX();
  EXPECT_NE(plainX, 100);
  // A combo goal's wide picture pushes its count aside.
  EXPECT_EQ(slotNode("s_AimNum2")->getPositionX(), 100);
  EXPECT_EQ(slotNode("s_AimNum3")->getPositionX(), 100);
  EXPECT_EQ(count(4), "4");
}

TEST_F(MapScreen, EnteringPlaysTheMapMusicHidesTheBannerAndShowsTheSpinIcon) {
  progress(1, 1);
  openMap();
  EXPECT_EQ(engine::AudioEngine::getInstance()->getCurrentMusic(), "music/game_background_snd_1.mp3");
  // The whole list is compared, so a second message sent on entering would fail too.
  EXPECT_EQ(hostMessages(), std::vector<std::string>{"hideAdmobAds"});
  EXPECT_TRUE(GameLevelLayer::getInstance()->getSpin()->isVisible());
  EXPECT_EQ(TitleHud::refType, 1);
}

TEST_F(MapScreen, TheTopBarsPlusButtonsOpenTheShops) {
  progress(1, 1);
  openMap();
  tap("buyLife");
  EXPECT_TRUE(isOpen("AddLifeNode"));
  tap("closeLifeNode");
  tap("buyGems");
  EXPECT_TRUE(isOpen("AddGemsNode"));
  // Three taps, one of them on the life shop's close button, make three button sounds.
  EXPECT_EQ(effectCount("music/btn.mp3"), 3);
}

TEST_F(MapScreen, PlayStartsTheLevelOnlyWithALifeLeft) {
  progress(3, 1);
  setLives(0);
  openMap(2, true);
  tap("s_PlayLevel");
  EXPECT_EQ(sceneName(), "map");
  EXPECT_TRUE(isOpen("AddLifeNode"));
  // The panel is for level 2, but a refused start leaves the current level at 1. It becomes 2 only
  // once play begins.
  EXPECT_EQ(data()->getLevelInd(), 1);

  setLives(1);
  tap("closeLifeNode");
  tap("s_PlayLevel");
  frames(2);
  EXPECT_EQ(sceneName(), "play");
  EXPECT_EQ(data()->getLevelInd(), 2);
  EXPECT_EQ(GameLevelLayer::getInstance(), nullptr);
}

TEST_F(MapScreen, BuyingLivesSpendsGemsOrOpensTheGemShop) {
  // One life costs 30 gems and the full set 100, so 29 and 99 test just below each price. With 15
  // lives already, buying one takes 40 gems down to 10 and leaves the count at 15.
  struct Case {
    const char* button;
    int gems, lives;
    int gemsAfter, livesAfter;
    bool paid;
  } cases[] = {
      {"buyLifeOne", 29, 3, 29, 3, false},  {"buyLifeOne", 30, 3, 0, 4, true},    {"buyLifeOne", 40, 15, 10, 15, true},
      {"buyLifeFull", 99, 0, 99, 0, false}, {"buyLifeFull", 100, 0, 0, 15, true},
  };
  for (auto& c : cases) {
    progress(1, 1);
    store(STORE_GEMS) = c.gems;
    setLives(c.lives);
    GameLevelLayer* map = openMap();
    map->addBuyLifeNode();
    frames(30);
    // Forgets sounds from opening the map and from earlier cases, so the coin count below belongs
    // to this tap alone.
    engine::AudioEngine::getInstance()->clearRequests();
    tap(c.button);
    EXPECT_EQ(store(STORE_GEMS), c.gemsAfter) << c.button << " " << c.gems;
    EXPECT_EQ(store(STORE_LIFE), c.livesAfter) << c.button << " " << c.gems;
    // A paid purchase closes the life shop. One the player can't afford leaves it open and opens
    // the gem shop as well.
    EXPECT_EQ(isOpen("AddLifeNode"), !c.paid) << c.button << " " << c.gems;
    EXPECT_EQ(isOpen("AddGemsNode"), !c.paid) << c.button << " " << c.gems;
    EXPECT_EQ(effectCount("music/coin.mp3"), c.paid ? 1 : 0) << c.button << " " << c.gems;
    auto* bar = dynamic_cast<engine::Label*>(map->getTitleHud()->getChildByName("gemsNum"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getString(), std::to_string(c.gemsAfter));
  }
}

TEST_F(MapScreen, AnyGemCountStaysBetweenTheGemAndThePlusButton) {
  GameLevelLayer* map = openMap();
  auto* bar = dynamic_cast<engine::Label*>(map->getTitleHud()->getChildByName("gemsNum"));
  engine::Node* plus = map->getTitleHud()->findDescendant([](engine::Node* n) { return n->getName() == "buyGems"; });
  ASSERT_TRUE(bar && plus);
  // Read before the loop, since updateTitleHud() may shrink the label for long counts.
  const float layoutScale = bar->getScaleX();
  // The last value has ten digits and doesn't fit in 32 bits, so it tests the number's type as
  // well as its width.
  for (int64_t gems : {int64_t(0), int64_t(2204), int64_t(101350), int64_t(9876543210)}) {
    SCOPED_TRACE(gems);
    store(STORE_GEMS) = gems;
    map->updateTitleHud();
    // Converting the label's right edge to world space takes its scale into account, so a shrunken
    // count is measured as drawn.
    const float right = bar->convertToWorldSpace(engine::Vec2(bar->getContentSize().width, 0)).x;
    EXPECT_LT(right, plus->convertToWorldSpace(engine::Vec2()).x);
    EXPECT_LE(bar->getScaleX(), layoutScale);
  }
  store(STORE_GEMS) = 5;
  map->updateTitleHud();
  EXPECT_EQ(bar->getScaleX(), layoutScale) << "a short count is drawn at the layout's size again";
}

TEST_F(MapScreen, ASecondPressWhileTheLifeShopClosesDoesNotPayAgain) {
  progress(1, 1);
  setLives(3);
  data()->storeInfo[STORE_GEMS] = 100;
  GameLevelLayer* map = openMap();
  map->addBuyLifeNode();
  frames(30);
  // The spot is kept from before the first press, so the second touch needs no visible button to
  // aim at.
  engine::Vec2 buy = centreOf(find("buyLifeOne"));
  touch(buy);
  // Two frames are too few for the shop to finish closing, so the second touch lands during its
  // animation. Paying twice would leave 40 gems and 5 lives instead of 70 and 4.
  frames(2);
  touch(buy);
  frames(30);
  EXPECT_EQ(store(STORE_GEMS), 70);
  EXPECT_EQ(store(STORE_LIFE), 4);
  EXPECT_FALSE(isOpen("AddLifeNode"));
}

TEST_F(MapScreen, TheBackKeyClosesTheTopPopupFirstThenLeavesForTheMenu) {
  progress(2, 2);
  GameLevelLayer* map = openMap();
  map->showSettingLayer();
  map->showFacebookLoginLayer();
  map->addStartLevelNode(1);
  map->addBuyLifeNode();
  map->addBuyGemsNode();
  map->purchaseGemsCallbck(false);
  frames(30);
  // The reverse of the order in which the popups were opened above.
  const std::vector<std::string> order = {"PurchaseResult",         "AddGemsNode",   "AddLifeNode",
                                          "ui/StartLevelNode.ccbi", "FacebookLayer", "ui/SettingLayer.ccbi"};
  // The size check shows that one press closes one popup: five remain after the first press and
  // none after the sixth.
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(isOpen(order[i])) << order[i];
    back();
    EXPECT_FALSE(isOpen(order[i])) << order[i];
    EXPECT_EQ(popups().size(), order.size() - i - 1) << order[i];
  }
  EXPECT_FALSE(map->isSettingOpen() || map->isFacebookOpen() || map->isStartPanelOpen() || map->isLifeShopOpen() ||
               map->isGemShopOpen());
  back();
  frames(2);
  EXPECT_EQ(sceneName(), "menu");
}

// Popups whose layouts are missing leave nothing open behind, so the back key still works.
TEST_F(MapScreen, APopupThatCannotBeReadLeavesNothingOpen) {
  // The broken files go into the overlay, which is searched before the game's assets, and so hide
  // the real layouts.
  provideBrokenPopups(
      {"ui/FacebookLogin.ccbi", "ui/LuckSpinLayer.ccbi", "ui/DailyRewardLayer.ccbi", "ui/UnlockProps.ccbi"});
  progress(1, 1);
  GameLevelLayer* map = openMap();
  map->showFacebookLoginLayer();
  map->addLuckSpinLayer();
  map->addDailyRewardLayer();
  map->addUnlockPropsLayer(TOOL_BOMB, 3);
  EXPECT_FALSE(map->isFacebookOpen());
  EXPECT_EQ(popups(), std::vector<std::string>{});
  // A single press must reach the menu. A popup wrongly counted as open would use it up.
  back();
  frames(2);
  EXPECT_EQ(sceneName(), "menu");
}

TEST_F(MapScreen, SettingsToggleAndFlipTheSwitches) {
  progress(1, 1);
  GameLevelLayer* map = openMap();
  tap("touchSettingBtn");
  ASSERT_TRUE(map->isSettingOpen());
  // find() returns visible nodes only, so a null result means that half of the switch is hidden.
  EXPECT_NE(find("pOpenBgMusicBtn"), nullptr);
  EXPECT_EQ(find("pCloseBgMusicBtn"), nullptr);
  tap("touchBgMusicBtn");
  EXPECT_FALSE(data()->getBgmOn());
  EXPECT_EQ(engine::AudioEngine::getInstance()->getCurrentMusic(), "");
  EXPECT_EQ(find("pOpenBgMusicBtn"), nullptr);
  EXPECT_NE(find("pCloseBgMusicBtn"), nullptr);
  tap("touchSoundBtn");
  EXPECT_FALSE(data()->getSoundOn());
  EXPECT_NE(find("pCloseSoundBtn"), nullptr);
  tap("touchSettingBtn");
  EXPECT_FALSE(map->isSettingOpen());
  tap("touchSettingBtn");  // reopened, it shows the switches as they are
  EXPECT_NE(find("pCloseBgMusicBtn"), nullptr);
  EXPECT_NE(find("pCloseSoundBtn"), nullptr);
  tap("touchRankBtn");
  EXPECT_EQ(hostMessages().back(), "showRank");
  tap("touchExitBtn");
  frames(2);
  EXPECT_EQ(sceneName(), "menu");
}

// With no life left the bar shows the black heart sweeping back as the
// next life comes, and the timer counts down in the bar and the life shop.
TEST_F(MapScreen, TheLifeTimerRunsInTheBarAndTheLifeShop) {
  progress(1, 1);
  setLives(0);
  GameLevelLayer* map = openMap();
  map->addBuyLifeNode();
  // The clock stands still unless advanced. 150 seconds after the refill began, 02:30 is left of
  // the five minutes, so the ring stands at 50 percent.
  clock->advance(150);
  frames(7);
  auto label = [](const char* name) { return static_cast<engine::Label*>(find(name))->getString(); };
  ASSERT_NE(find("leftTime"), nullptr);
  EXPECT_EQ(label("leftTime"), "02:30");
  EXPECT_EQ(label("LifeLeftTime"), "02:30");
  EXPECT_EQ(label("LifeRedCount"), "0");
  EXPECT_EQ(find("lifeNum"), nullptr);
  engine::ProgressTimer* ring = map->getTitleHud()->getLifeRing();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_FLOAT_EQ(ring->getPercentage(), 50);
  // It darkens the whole red heart, not a corner of it.
  engine::Rect covered = ring->getBoundingBox();
  engine::Size heart = ring->getParent()->getContentSize();
  // The bounding box is in the parent's coordinates, so covering the heart means starting at 0, 0
  // and matching its content size.
  EXPECT_NEAR(covered.origin.x, 0, 0.01);
  EXPECT_NEAR(covered.origin.y, 0, 0.01);
  EXPECT_NEAR(covered.size.width, heart.width, 0.01);
  EXPECT_NEAR(covered.size.height, heart.height, 0.01);

  // Another 150 seconds complete the five minutes: one life arrives, the ring hides and the
  // countdown starts again at 05:00.
  clock->advance(150);
  frames(7);
  EXPECT_EQ(label("lifeNum"), "1");
  EXPECT_EQ(label("LifeRedCount"), "1");
  EXPECT_FALSE(ring->isVisible());
  EXPECT_EQ(label("leftTime"), "05:00");
}

// Winning the level before one that brings a prop: the prop is announced
// first, and closing the announcement goes on to the next level.
TEST_F(MapScreen, ANewlyOpenedPropIsAnnouncedBeforeTheWayOn) {
  progress(2, 1, false);  // the test catalogue's level 2 brings a prop
  GameLevelLayer* map = openMap(2, false);
  ASSERT_TRUE(isOpen("UnlockProps"));
  EXPECT_FALSE(isOpen("ui/StartLevelNode.ccbi"));
  // Plays the popup's closing timeline directly instead of tapping a button. The start panel must
  // follow from the end of that timeline.
  runTimeline(popupNode("UnlockProps"), "disappear");
  frames(20);
  EXPECT_FALSE(isOpen("UnlockProps"));
  EXPECT_TRUE(isOpen("ui/StartLevelNode.ccbi"));
  EXPECT_EQ(map->getSelectedLevel(), 2);
}

TEST_F(MapScreen, WithoutThePropPopupTheWayOnIsNotBlocked) {
  provideBrokenPopups({"ui/UnlockProps.ccbi"});
  progress(2, 1, false);
  // With no announcement to close, nothing would trigger the start panel later, so it has to open
  // during entry itself.
  openMap(2, false);
  EXPECT_TRUE(isOpen("ui/StartLevelNode.ccbi"));
  EXPECT_EQ(GameLevelLayer::getInstance()->getSelectedLevel(), 2);
}

TEST_F(MapScreen, TheSpinIconSwitchesToTheWheelMusicOnlyWhenTheWheelOpens) {
  provideBrokenPopups({"ui/LuckSpinLayer.ccbi"});
  progress(1, 1);
  openMap();
  auto* audio = engine::AudioEngine::getInstance();
  tap("mSpin");
  EXPECT_EQ(audio->getCurrentMusic(), "music/game_background_snd_1.mp3");

  // With the overlay copy removed, the search falls through to the game's own layout and the same
  // tap now opens the wheel.
  forgetOverlay("ui/LuckSpinLayer.ccbi");
  tap("mSpin");
  EXPECT_TRUE(isOpen("LuckSpinLayer"));
  EXPECT_EQ(audio->getCurrentMusic(), "music/bg_choujiang.mp3");
  // One press is enough here: with the wheel open, the back key goes straight to the menu.
  back();  // the wheel's music does not follow to the menu
  frames(2);
  EXPECT_EQ(sceneName(), "menu");
  EXPECT_EQ(audio->getCurrentMusic(), "music/game_background_snd_1.mp3");
}

}  // namespace
