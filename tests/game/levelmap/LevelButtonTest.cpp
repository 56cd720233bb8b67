/*
 * Checks the level buttons on the map strip: what they show, which gestures open a start panel and
 * which one carries the halo. Each test fills the player's store first and then opens the map,
 * which builds its buttons from that store. Touches are aimed at a button's centre on screen, and
 * the outcome is read back from the open popups, the selected level and the strip.
 */
#include "game/levelmap/LevelMapFixture.h"

namespace {

using engine::Vec2;

class LevelButtons : public LevelMapFixture {};

// A result above three still lights three stars, as level 4 shows with 7. Level 5 has a result but
// is locked, so only its hidden button is checked and its star flags are not compared.
TEST_F(LevelButtons, ShowTheStarsOfTheLastWinAndOnlyWhenUnlocked) {
  struct Case {
    int level;
    bool unlocked;
    int result;
    int starsShown;
  } cases[] = {{1, true, 0, 0}, {2, true, 2, 2}, {3, true, 3, 3}, {4, true, 7, 3}, {5, false, 2, 0}};
  for (auto& c : cases) data()->levelStoreData[c.level] = LevelStoreData{c.unlocked, c.result};
  openMap();
  for (auto& c : cases) {
    LevelHitNode* button = strip()->getLevelButton(c.level);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isVisible(), c.unlocked) << "level " << c.level;
    int shown = 0;
    for (const char* star : {"star1", "star2", "star3"}) shown += button->getChildByName(star)->isVisible();
    if (c.unlocked) {
      EXPECT_EQ(shown, c.starsShown) << "level " << c.level;
    }
  }
}

TEST_F(LevelButtons, OnlyATapOnAnUnlockedButtonOpensItsStartPanel) {
  progress(3, 3);
  openMap();
  // Steps are measured from the centre and not from the step before. The slow drag moves only 5 at
  // a time yet ends 25 away, so it must count as a drag, while the wobble gets no further than 9.
  struct Gesture {
    const char* what;
    int level;
    std::vector<Vec2> steps;  // offsets from the button's centre
    bool opens;
  } gestures[] = {
      {"a tap", 2, {}, true},
      {"a small wobble", 2, {{4, 3}, {9, 0}}, true},
      {"one step over 10 points", 2, {{11, 0}}, false},
      {"a slow drag of the map", 2, {{5, 0}, {10, 0}, {15, 0}, {20, 0}, {25, 0}}, false},
      {"a locked level", 4, {}, false},
  };
  for (auto& g : gestures) {
    Vec2 centre = centreOf(strip()->getLevelButton(g.level)->getChildByName("mLevelBtn"));
    std::vector<Vec2> path;
    for (auto& step : g.steps) path.push_back(centre + step);
    touch(centre, path);
    frames(30);
    EXPECT_EQ(isOpen("ui/StartLevelNode.ccbi"), g.opens) << g.what;
    if (g.opens) {
      EXPECT_EQ(GameLevelLayer::getInstance()->getSelectedLevel(), g.level) << g.what;
    }
    if (isOpen("ui/StartLevelNode.ccbi")) tap("s_CloseStartLevel");
    // A drag may have scrolled the strip, so each gesture starts again from the same scroll
    // position.
    strip()->setDelegateOffsetByLevel(1, 0);
  }
}

TEST_F(LevelButtons, TheHighlightedLevelWearsTheHaloAlone) {
  progress(5, 5);
  openMap();
  EXPECT_EQ(strip()->getHighlightedLevel(), 5);
  EXPECT_TRUE(strip()->getLevelButton(5)->hasLightQuan());
  // Showing the halo on another level takes it off the old one with no hide call in between.
  strip()->letLightQuanShow(2);
  EXPECT_FALSE(strip()->getLevelButton(5)->hasLightQuan());
  EXPECT_TRUE(strip()->getLevelButton(2)->hasLightQuan());
  strip()->letLightQuanHide();
  EXPECT_FALSE(strip()->getLevelButton(2)->hasLightQuan());
  // Zero means that no level is highlighted.
  EXPECT_EQ(strip()->getHighlightedLevel(), 0);
}

}  // namespace
