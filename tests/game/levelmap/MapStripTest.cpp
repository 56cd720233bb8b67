// Scrolling the strip and the avatar's way from level to level.
#include "app/ScreenFit.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "game/levelmap/LevelMapFixture.h"

namespace {

using engine::Vec2;

class MapStrip : public LevelMapFixture {
 protected:
  float offsetX() { return GameLevelLayer::getInstance()->getMapScrollView()->getContentOffset().x; }
  Vec2 rolePos() { return strip()->getRole()->getPosition(); }
};

TEST_F(MapStrip, ScrollsNeverPastEitherEnd) {
  progress(1, 1);
  openMap();
  engine::ScrollView* view = GameLevelLayer::getInstance()->getMapScrollView();
  for (auto [asked, kept] : {std::pair{50.0f, 0.0f}, {0.7f, 0.7f}, {-500.0f, -500.0f}, {-9000.0f, -8000.0f}}) {
    view->setContentOffset(Vec2(asked, 0));
    EXPECT_FLOAT_EQ(offsetX(), kept) << asked;
  }
  // The finger cannot pull the start of the strip away from the edge either.
  view->setContentOffset(Vec2(0, 0));
  touch(Vec2(300, 600), {{340, 600}, {400, 600}, {500, 600}});
  frames(60);
  EXPECT_FLOAT_EQ(offsetX(), 0);
}

// Pages are 1100 wide: the 800 wide view shows one or two, and those within
// a page's width of it keep their pictures too.
TEST_F(MapStrip, OnlyThePagesNearTheViewKeepTheirPictures) {
  progress(1, 1);
  openMap();
  // The sprite showing that page's picture, if one does.
  auto shown = [](int page) -> engine::Sprite* {
    std::string file = "ui/images/map/" + std::to_string(page) + ".jpg";
    return dynamic_cast<engine::Sprite*>(MapDelegate::getInstance()->findDescendant([&](engine::Node* n) {
      auto* sprite = dynamic_cast<engine::Sprite*>(n);
      return sprite && sprite->getTexture() && sprite->getTexture()->getKey() == file;
    }));
  };
  auto cached = [](int page) {
    return engine::TextureCache::getInstance()->getTextureForKey("ui/images/map/" + std::to_string(page) + ".jpg");
  };
  for (int page = 1; page <= 8; ++page) {
    EXPECT_EQ(shown(page) != nullptr, page <= 2) << page;
    EXPECT_EQ(cached(page) != nullptr, page <= 2) << page;
  }

  GameLevelLayer::getInstance()->getMapScrollView()->setContentOffset(Vec2(-8000, 0));
  EXPECT_EQ(shown(8), nullptr) << "decoded in the background";
  engine::TextureCache::getInstance()->waitForPendingLoads();
  frames(1);
  for (int page = 1; page <= 8; ++page) EXPECT_EQ(shown(page) != nullptr, page >= 7) << page;
  EXPECT_EQ(cached(1), nullptr);
  engine::Sprite* last = shown(8);
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->getBoundingBox().getMinX(), 7700);
  EXPECT_FLOAT_EQ(last->getBoundingBox().getMaxX(), 8800) << "back in its place, whole";
}

TEST_F(MapStrip, ScrollingToALevelBringsItToTheMiddle) {
  progress(1, 1);
  openMap();
  strip()->setDelegateOffsetByLevel(80, 0);
  EXPECT_FLOAT_EQ(offsetX(), 400 - strip()->getLevelBtnPos(80).x);
  strip()->setDelegateOffsetByLevel(1, 0);  // too near the start to centre
  EXPECT_FLOAT_EQ(offsetX(), 0);
  strip()->setDelegateOffsetByLevel(158, 1.0f);
  frames(61);
  EXPECT_FLOAT_EQ(offsetX(), -8000);  // the end of the strip holds
}

// Frames of other shapes than the design: a 4:3 frame leaves a design area
// 1067 high, where the strip shrinks to fit; a 20:9 phone one 576 wide, where
// the strip must scroll further than -8000 for the last levels to show.
// Either way a level rests in the middle and the strip's end at the edge.
TEST_F(MapStrip, OnAnyFrameTheStripFitsCentresALevelAndShowsTheLast) {
  for (auto [w, h] : {std::pair{768.0f, 1024.0f}, {720.0f, 1600.0f}, {800.0f, 1280.0f}}) {
    auto view = engine::View::create("map");
    view->setFrameSize(w, h);
    engine::Size design = designResolutionForFrame(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setView(view);
    progress(158, 158);
    openMap();
    auto onScreen = [this](float x, float y) { return strip()->convertToWorldSpace(Vec2(x, y)); };
    EXPECT_NEAR(onScreen(0, 1280).y, design.height, 0.5) << w << "x" << h;
    strip()->setDelegateOffsetByLevel(80, 0);
    EXPECT_NEAR(onScreen(strip()->getLevelBtnPos(80).x, 0).x, design.width / 2, 0.5) << w << "x" << h;
    strip()->setDelegateOffsetByLevel(158, 0);
    EXPECT_NEAR(onScreen(8800, 0).x, design.width, 0.5) << w << "x" << h;
    EXPECT_LT(onScreen(strip()->getLevelBtnPos(158).x + 40, 0).x, design.width) << w << "x" << h;
  }
}

// Where the path climbs steeply the next button sits right above the last;
// the avatar's head then stands beside its level instead of on a neighbour.
TEST_F(MapStrip, TheHeadStandsClearOfTheNeighbouringButtons) {
  progress(1, 1);
  openMap();
  for (int level = 2; level < 158; ++level) {
    Vec2 head = strip()->getLevelBtnPos(level) + strip()->headOffsetAt(level);
    EXPECT_GT(head.y, strip()->getLevelBtnPos(level).y) << level;
    // The head and a button reach about 35 from their centres each.
    for (int neighbour : {level - 1, level + 1})
      EXPECT_GT(head.distance(strip()->getLevelBtnPos(neighbour)), 75) << level << " by " << neighbour;
  }
}

TEST_F(MapStrip, TheWalkTakesTheDistanceOverSeventyTwoUpToTwoAndAHalfSeconds) {
  for (auto [distance, seconds] :
       {std::pair{0.0f, 0.0f}, {72.0f, 1.0f}, {180.0f, 2.5f}, {181.0f, 2.5f}, {900.0f, 2.5f}})
    EXPECT_FLOAT_EQ(MapDelegate::walkDuration(distance), seconds) << distance;
}

// Winning the furthest level and pressing Next: the avatar walks on and the
// new level's panel opens 1.2 s after it arrives.
TEST_F(MapStrip, NextAfterTheFurthestLevelWalksOnThenOpensThePanel) {
  progress(3, 3);  // level 2 won, level 3 opened and current
  openMap(3, false);
  Vec2 from = strip()->getLevelBtnPos(2), to = strip()->getLevelBtnPos(3);
  EXPECT_LT(rolePos().distance(from), from.distance(to) / 10);  // two frames into the walk
  EXPECT_FALSE(strip()->getLevelButton(3)->hasLightQuan());
  int walkFrames = int(MapDelegate::walkDuration(from.distance(to)) * 60);
  frames(walkFrames);
  EXPECT_EQ(rolePos(), to);
  EXPECT_TRUE(strip()->getLevelButton(3)->hasLightQuan());
  frames(66);
  EXPECT_FALSE(isOpen("ui/StartLevelNode.ccbi"));
  frames(8);
  EXPECT_TRUE(isOpen("ui/StartLevelNode.ccbi"));
  EXPECT_EQ(GameLevelLayer::getInstance()->getSelectedLevel(), 3);
}

TEST_F(MapStrip, OtherWaysBackOpenAPanelAtOnceWithoutAWalk) {
  struct Case {
    const char* what;
    int furthest, current, level;
    bool openStartPanel;
    int panelLevel;
  } cases[] = {
      {"Next after an older level", 3, 1, 2, false, 2},
      {"Retry", 3, 2, 2, true, 2},
      {"Next after the last level", 158, 158, 159, false, 158},
  };
  for (auto& c : cases) {
    progress(c.furthest, c.current);
    openMap(c.level, c.openStartPanel);
    EXPECT_TRUE(isOpen("ui/StartLevelNode.ccbi")) << c.what;
    EXPECT_EQ(GameLevelLayer::getInstance()->getSelectedLevel(), c.panelLevel) << c.what;
    EXPECT_EQ(rolePos(), strip()->getLevelBtnPos(c.furthest)) << c.what;
    EXPECT_EQ(strip()->getRole()->getNumberOfRunningActions(), 0) << c.what;
  }
}

// While the avatar walks the player may open another level's panel; the
// walk's own panel then replaces it, and nothing of the first stays.
TEST_F(MapStrip, APanelOpenedOverAnotherShowsOnlyItsOwnLevel) {
  progress(3, 3);
  GameLevelLayer* map = openMap();
  map->addStartLevelNode(3);  // one goal, moved to the middle
  map->addStartLevelNode(2);  // four goals in their places
  frames(30);
  EXPECT_EQ(popups(), std::vector<std::string>{"ui/StartLevelNode.ccbi"});
  ASSERT_NE(find("mGoalsNode1"), nullptr);
  EXPECT_EQ(find("mGoalsNode1")->getPosition(), Vec2(94, 170));
  for (const char* goal : {"s_GoldSp2", "s_GoldSp3", "s_GoldSp4"}) EXPECT_NE(find(goal), nullptr) << goal;
}

}  // namespace
