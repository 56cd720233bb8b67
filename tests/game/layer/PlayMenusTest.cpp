// The play screen's own popups, its pause button and the back key.
#include <gtest/gtest.h>

#include <functional>

#include "PlayScreenFixture.h"
#include "app/Popup.h"
#include "ccbnode/BuyPropsLayer.h"
#include "layer/GuidedMove.h"

namespace {

// Stands in for a running tutorial. What matters is that the layer's help pointer is set; it calls
// all cells highlighted, accepts no move and has no next step.
class NoGuide : public GuidedMove {
 public:
  bool isHighLightNode(int, int) override { return true; }
  bool isHelpOptOk(const BoardPos&, const BoardPos&) override { return false; }
  void nextHelpOpt() override {}
};

// Starts a level with its turn loop running for each test. The board has a possible move, so the
// loop has no dead board to announce over the popups, and the goal of ten is still open.
class PlayMenusTest : public PlayScreenFixture {
 protected:
  void SetUp() override {
    PlayScreenFixture::SetUp();
    LevelSpec spec;
    spec.candy = quietBoardWithAMove();
    spec.goals = {{GOAL_CANDY_1, 10}};
    play(spec);
    frames(5);
  }
  // The buy-a-prop popup as the prop bar opens it.
  void openBuyProps() {
    // The loader has to be registered before the layout is read, as it supplies the popup's class.
    // An ASSERT in this helper leaves the helper alone, not the test that calls it.
    engine::LoaderRegistry loaders;
    loaders.registerLoader("BuyPropsLayer", BuyPropsLayerLoader::loader());
    layer->buyPropsNode = popup::read("ui/BuyPropsLayer.ccbi", layer.get(), loaders);
    ASSERT_NE(layer->buyPropsNode, nullptr);
    layer->addChild(layer->buyPropsNode, GamePlayLayer::kPopupZ);
  }
  // Presses the back key and lets the closing or opening animation end.
  void back() {
    backKey();
    frames(30);
  }
};

// popups() lists in drawing order, so the last name is the front one. Three popups are stacked,
// and each press must take away the last and leave the rest.
TEST_F(PlayMenusTest, TheBackKeyClosesTheFrontPopupOrElseOpensThePause) {
  back();
  EXPECT_EQ(popups(), std::vector<std::string>{"PauseLayer"});
  EXPECT_EQ(effectCount("music/btn.mp3"), 0) << "the back key makes no sound";
  back();
  EXPECT_TRUE(popups().empty());

  openBuyProps();
  layer->addBuyGemsNode();
  layer->purchaseGemsCallbck(true);
  frames(30);
  EXPECT_EQ(popups(), (std::vector<std::string>{"BuyPropsLayer", "AddGemsNode", "PurchaseResult"}));
  back();
  EXPECT_EQ(popups(), (std::vector<std::string>{"BuyPropsLayer", "AddGemsNode"}));
  back();
  EXPECT_EQ(popups(), std::vector<std::string>{"BuyPropsLayer"});
  back();
  EXPECT_TRUE(popups().empty());
  // The layer's pointer has to be cleared along with the popup, or it would still refer to a
  // closed node.
  EXPECT_EQ(layer->buyPropsNode, nullptr);
}

// The question opens while the pause is still closing, so both are listed right after the tap and
// one is left 30 frames later.
TEST_F(PlayMenusTest, QuitFromThePauseAsksFirstAndTheBackKeyTakesTheQuestionBack) {
  layer->touchPauseBtn(nullptr);
  frames(30);
  tap("touchQuitBtn");
  EXPECT_EQ(popups(), (std::vector<std::string>{"PauseLayer", "ui/ExitLayer.ccbi"})) << "both, while the pause closes";
  frames(30);
  EXPECT_EQ(popups(), std::vector<std::string>{"ui/ExitLayer.ccbi"});
  back();
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(layer->exitNode, nullptr);
}

// With no steps left the offer appears. The back key does not close it as it does other popups but
// puts the pause in front.
TEST_F(PlayMenusTest, WithOnlyTheOfferOpenTheBackKeyPausesOverIt) {
  layer->updateStep(0);
  frames(40);
  ASSERT_TRUE(isOpen("OutOfMoveLayer"));
  back();
  EXPECT_EQ(popups(), (std::vector<std::string>{"OutOfMoveLayer", "PauseLayer"}));
}

TEST_F(PlayMenusTest, OverTheResultTheBackKeyClosesItAndLeavesForTheMap) {
  layer->openLevelResultLayer(2);
  frames(30);
  ASSERT_TRUE(isOpen("LevelResultLayer"));
  // Uses backKey() without the frames that back() would run, so the check for a pause comes
  // straight after the press. The 60 frames that follow cover the change to the map.
  backKey();
  EXPECT_EQ(layer->pauseNode, nullptr) << "no pause over the result";
  frames(60);
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->getName(), "map");
}

TEST_F(PlayMenusTest, DuringTheBonusOrTheTutorialPauseAndBackDoNothing) {
  NoGuide guide;
  // Each stage leaves the one before: the tutorial ends, the banner shows,
  // its end starts the bonus phase.
  struct Stage {
    const char* what;
    std::function<void()> enter;
  };
  const Stage stages[] = {
      {"tutorial", [&] { layer->newComerHelp = &guide; }},
      {"bonus banner",
       [&] {
         layer->newComerHelp = nullptr;
         layer->addSuperStarTimeHint();
       }},
      {"bonus phase", [&] { layer->addSuperStarTimeHintCallback(nullptr); }},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.what);
    stage.enter();
    // The button and the back key are both pressed after this count. It may rise by one, the
    // button's click, as the back key is silent.
    const int clicks = effectCount("music/btn.mp3");
    layer->touchPauseBtn(nullptr);
    back();
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(effectCount("music/btn.mp3"), clicks + 1) << "the button still clicks";
  }
  EXPECT_TRUE(layer->superStarActive());
}

}  // namespace
