// The end of a move and of a level: what the settled board decides, the
// specials that wait, the bonus phase, the out-of-moves offer and the result.
#include <gtest/gtest.h>

#include "PlayScreenFixture.h"

namespace {

// Brings a board to rest with chosen goals, moves and specials, then checks what the turn loop
// does next: play on, offer moves, start the bonus or open the result. Tests that look at one
// decision call endTheMove for a single frame, and the longer stories use runUntil to wait for a
// state. meetGoals and updateStep set the outcome directly, so no real matches are needed. Lives
// and gems come from DataHandle and the messages from the host, which is where a finished level
// leaves its traces.
class TurnEndTest : public PlayScreenFixture {
 protected:
  // A quiet board with one candy goal of 10.
  static LevelSpec goalLevel(int bonus) {
    LevelSpec spec;
    spec.candy = quietBoardWithAMove();
    spec.goals = {{GOAL_CANDY_1, 10}};
    spec.isSuperStarTime = bonus;
    return spec;
  }
  // Fills the goal's counter without telling the layer, so the goals are noticed when the loop
  // next looks.
  void meetGoals() { layer->goalInfos[1].finishCount = layer->goalInfos[1].goalCount; }
  // One frame of the loop on a resting board: the end of the move.
  void endTheMove() {
    layer->openToTouches();
    // A zero time step lets the loop decide without moving any animation or timer forward.
    layer->update(0);
  }
  // Frames until `done` holds; false after `seconds` of game time.
  bool runUntil(const std::function<bool()>& done, float seconds = 30) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last. The default 30 seconds are 1800 frames.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  static int lives() { return int(DataHandle::getInstance()->storeInfo[STORE_LIFE]); }
  static int gems() { return int(DataHandle::getInstance()->storeInfo[STORE_GEMS]); }
};

TEST_F(TurnEndTest, TheSettledBoardDecidesByBonusFlagGoalsAndMoves) {
  struct Case {
    const char* what;
    int bonus;
    bool goalsMet;
    int moves;
    bool bonusBanner, completed, offer;
  };
  // Goals met with moves left start the bonus on a bonus level, yet a plain level plays on until
  // its moves are gone. With no moves left, the goals alone choose between completion and the
  // offer.
  const Case cases[] = {
      {"bonus level, goals met with moves left", 1, true, 5, true, false, false},
      {"bonus level, goals met on the last move", 1, true, 0, false, true, false},
      {"bonus level, moves used up", 1, false, 0, false, false, true},
      {"bonus level, play on", 1, false, 5, false, false, false},
      {"plain level, goals met early: its moves are played", 0, true, 5, false, false, false},
      {"plain level, goals met at the end", 0, true, 0, false, true, false},
      {"plain level, moves used up", 0, false, 0, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (layer) layer->removeFromParent();
    start(goalLevel(c.bonus));
    layer->updateStep(c.moves);
    if (c.goalsMet) meetGoals();
    endTheMove();
    EXPECT_EQ(layer->superStarHint(), c.bonusBanner);
    EXPECT_EQ(layer->levelCompleted(), c.completed);
    EXPECT_EQ(layer->outOfMoveOpen(), c.offer);
    EXPECT_EQ(isOpen("OutOfMoveLayer"), c.offer);
    // Swaps stay open just in the two rows that play on, both with 5 moves left.
    EXPECT_EQ(layer->boardAcceptsSwap(), !c.bonusBanner && !c.completed && !c.offer) << "before the next frame";
    EXPECT_FALSE(layer->refreshing());
    EXPECT_TRUE(layer->isScheduled("startTip"));
  }
}

TEST_F(TurnEndTest, PraiseComesFirstThenAWaitingSpecialFiresBeforeAnythingIsDecided) {
  start(goalLevel(1));
  meetGoals();
  Candy* special = at(3, 3);
  special->setComboMode(COMBO_LIGHTNING_H);
  special->setComboPlaying(true);
  // Three refills raise the cascade count far enough for the first praise; ending the move sets it
  // back to 0.
  for (int cascade = 0; cascade < 3; ++cascade) layer->fallAndRefill();
  endTheMove();
  EXPECT_EQ(effectCount("music/Combo_1nice.mp3"), 1);
  EXPECT_EQ(layer->comboCount(), 0);
  EXPECT_TRUE(special->getIsNeedRemove());
  EXPECT_FALSE(layer->superStarHint()) << "the goals wait for the special's own cascade";
}

TEST_F(TurnEndTest, WaitingSpecialsFireOnePerSettledBoardRightmostColumnAndHighestFirst) {
  LevelSpec spec;
  spec.candy = quietBoardWithAMove();
  spec.stepCount = 50;
  play(spec);
  // The cells separate the two rules: (5, 6) and (2, 6) share a column, so the higher one goes
  // first, while (6, 2) is the highest of all but waits because its column lies further left.
  Candy* first = at(5, 6);
  Candy* second = at(2, 6);
  Candy* third = at(6, 2);
  for (Candy* c : {first, second, third}) c->setComboMode(COMBO_LIGHTNING_H);
  first->setComboPlaying(true);
  second->setIgnoreCombo(true);  // the second bomb of a pair waits this way
  third->setComboPlaying(true);
  // The frame on which each is marked; the others must still wait then.
  std::map<Candy*, int> markedAt;
  for (int frame = 0; frame < 60 * 20 && markedAt.size() < 3; ++frame) {
    frames(1);
    int markedNow = 0;
    for (Candy* c : {first, second, third}) {
      // The map is looked up first, so a special that has fired is not read again through its old
      // pointer after it has left the board.
      if (!markedAt.count(c) && c->getIsNeedRemove()) {
        markedAt[c] = frame;
        ++markedNow;
      }
    }
    ASSERT_LE(markedNow, 1) << "two specials went off on one settled board";
  }
  ASSERT_EQ(markedAt.size(), 3u);
  EXPECT_LT(markedAt[first], markedAt[second]);
  EXPECT_LT(markedAt[second], markedAt[third]);
  EXPECT_GT(markedAt[third] - markedAt[second], 20) << "a refill lies between the two";
}

TEST_F(TurnEndTest, TheBonusFiresSpecialsFirstThenTurnsEveryMoveLeftIntoAStarAndWins) {
  start(goalLevel(1));
  Candy* special = at(2, 2);
  // Not flagged as waiting: it is an ordinary special that the player left unused, and the bonus
  // has to find it by itself.
  special->setComboMode(COMBO_LIGHTNING_V);
  layer->updateStep(3);
  meetGoals();
  layer->scheduleUpdate();
  ASSERT_TRUE(runUntil([&] { return layer->superStarActive(); }));
  EXPECT_TRUE(special->getIsNeedRemove() || !special->getParent()) << "the special left on the board fires first";
  EXPECT_FALSE(layer->superStarStep());

  int before = 0;
  ASSERT_TRUE(runUntil([&] {
    // Keeps the score of the last frame before the star step begins. The difference is then the
    // bonus alone, 3 times 1500, without what the special's blast scored earlier.
    if (!layer->superStarStep()) before = layer->score();
    return layer->superStarStep();
  }));
  EXPECT_EQ(layer->score() - before, 3 * 1500);
  // While stars are in flight the step stays on, so its end means that the last one has landed.
  ASSERT_TRUE(runUntil([&] { return !layer->superStarStep(); }));
  EXPECT_EQ(layer->stepCount(), 0) << "each star took a move as it left";

  ASSERT_TRUE(runUntil([&] { return layer->resultOpen(); }, 60));
  EXPECT_FALSE(layer->superStarActive());
  EXPECT_TRUE(isOpen("LevelResultLayer"));
  EXPECT_EQ(sentCount("finishLevel"), 1);
  EXPECT_EQ(sentCount("failLevel"), 0);
  EXPECT_EQ(lives(), DataHandle::kMostLives) << "a win takes no life";
}

TEST_F(TurnEndTest, BonusStarsLeaveOneMoveAtATimeAndMayShareTheirCandy) {
  LevelSpec spec;
  // Cakes cannot become line specials, so every star has to pick the single candy at (4, 4).
  spec.candy = std::vector<std::string>(9, "CCCCCCCCC");
  spec.candy[8 - 4][4] = '3';  // the one candy a star can take
  start(spec);
  layer->updateStep(5);
  layer->startSuperStarTime();
  EXPECT_EQ(layer->score(), 5 * 1500) << "the bonus is scored before any star flies";
  EXPECT_TRUE(layer->superStarStep());
  // Stars leave at frames 0, 9, 18, 27 and 36. By frame 12 two have left and 3 moves remain, by
  // frame 30 four have left and 1 remains, and by frame 45 all five are gone.
  const struct { int frame, movesLeft; } counter[] = {{1, 4}, {12, 3}, {30, 1}, {45, 0}};  // a star every 0.15 s
  int frame = 0;
  for (const auto& c : counter) {
    // frames counts from now, so the step is the distance to the next checkpoint.
    frames(c.frame - frame);
    frame = c.frame;
    EXPECT_EQ(layer->stepCount(), c.movesLeft) << "at frame " << c.frame;
  }
  EXPECT_TRUE(layer->superStarStep()) << "the stars are still in the air";
  frames(60);
  EXPECT_FALSE(layer->superStarStep()) << "the last star has landed";
  EXPECT_TRUE(at(4, 4)->isLightningMode()) << "five stars, one candy: it became a line special once";
}

TEST_F(TurnEndTest, TheBonusFiresWhatIsLeftInCellOrderAColourCandyOnTheLevelsColours) {
  LevelSpec spec;
  spec.candy = std::vector<std::string>(9, "CCCCCCCCC");
  // Row 6 is above row 2, so cell order reaches the colour candy first although the row special
  // stands in a column further left.
  spec.candy[8 - 6][1] = 'H';
  spec.candy[8 - 2][2] = 'c';
  spec.candys = "2,4";
  start(spec);
  ASSERT_TRUE(layer->playSuperStarTime());
  EXPECT_TRUE(layer->superStarSkip());
  Candy* colour = at(2, 2);
  EXPECT_TRUE(colour->getIsNeedRemove()) << "the colour candy comes first in cell order";
  // The colour is drawn from the level's list "2,4", so either is right and any other type is not.
  EXPECT_TRUE(colour->getColorType() == CANDY_2 || colour->getColorType() == CANDY_4) << colour->getColorType();
  EXPECT_FALSE(at(6, 1)->getIsNeedRemove()) << "the row special waits for the next settled board";
}

TEST_F(TurnEndTest, WithNoCandyToTakeAStarTheMovesGoAtOnceAndTheLevelIsWon) {
  LevelSpec spec = goalLevel(1);
  // With nothing but cakes there is no target for a star. The moves must still be scored and taken
  // to 0, as otherwise the star step would wait for a landing that never comes.
  spec.candy = std::vector<std::string>(9, "CCCCCCCCC");
  play(spec);
  layer->updateStep(3);
  meetGoals();
  ASSERT_TRUE(runUntil([&] { return layer->resultOpen(); }, 15)) << "the bonus never holds the board";
  EXPECT_EQ(layer->score(), 3 * 1500) << "the moves were spent on the bonus";
  EXPECT_EQ(layer->stepCount(), 0);
  EXPECT_FALSE(layer->superStarStep());
  EXPECT_FALSE(layer->superStarActive());
  EXPECT_EQ(sentCount("finishLevel"), 1);
}

TEST_F(TurnEndTest, FiveMoreMovesCostThirtyGemsAndPlayResumes) {
  LevelSpec spec = goalLevel(1);
  play(spec);
  layer->updateStep(0);
  ASSERT_TRUE(runUntil([&] { return isOpen("OutOfMoveLayer"); }));
  frames(30);
  // One gem short of the price of 30: the tap takes nothing and opens the shop over the offer.
  DataHandle::getInstance()->purchaseGems(29);
  tap("touchBuyMoveBtn");
  EXPECT_EQ(gems(), 29);
  EXPECT_TRUE(isOpen("AddGemsNode")) << "short of gems, the shop opens";
  EXPECT_TRUE(isOpen("OutOfMoveLayer"));
  frames(30);
  tap("closeGemsNode");
  frames(30);
  ASSERT_EQ(popups(), std::vector<std::string>{"OutOfMoveLayer"});

  DataHandle::getInstance()->purchaseGems(1);
  tap("touchBuyMoveBtn");
  // Both taps fall into the same frame, with the offer still on screen. A second payment would
  // show as 10 moves or a second coin sound.
  tap("touchBuyMoveBtn");  // the offer is closing: a second tap pays nothing
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(layer->stepCount(), 5);
  EXPECT_EQ(effectCount("music/coin.mp3"), 1);
  frames(30);
  EXPECT_FALSE(isOpen("OutOfMoveLayer"));
  EXPECT_FALSE(layer->outOfMoveOpen());
  // A few more frames let the loop look at the board again; if it still believed the moves were
  // used up, the offer would return here.
  frames(5);
  EXPECT_FALSE(isOpen("OutOfMoveLayer")) << "with 5 moves the board plays on";
  EXPECT_TRUE(layer->canTouch());
  EXPECT_TRUE(layer->isScheduled("startTip")) << "the hint timer keeps running";

  layer->updateStep(0);  // out of moves again: the offer comes again
  ASSERT_TRUE(runUntil([&] { return isOpen("OutOfMoveLayer"); }));
  frames(30);
  // The second offer in a level costs the same 30 gems and gives the same 5 moves.
  DataHandle::getInstance()->purchaseGems(30);
  tap("touchBuyMoveBtn");
  EXPECT_EQ(layer->stepCount(), 5);
  EXPECT_EQ(gems(), 0);
}

TEST_F(TurnEndTest, DecliningTheOfferOrLeavingTheLevelLosesItAndTakesALife) {
  struct Case {
    const char* what;
    std::vector<const char*> taps;
    int ads;  // "showInterstitialsAds" after the last tap
  };
  const Case cases[] = {
      {"declined offer: result 2", {"closeBuyMoveLayer"}, 1},
      {"quit from the pause popup: result 3", {"touchPauseBtn", "touchQuitBtn", "touchExitBtn"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (layer) layer->removeFromParent();
    // Lives and recorded messages would otherwise carry over from the first case and spoil the
    // counts of the second.
    DataHandle::resetForTests();
    host.sent.clear();
    play(goalLevel(1));
    // The offer needs an empty move counter; the quit case keeps its moves and leaves while play
    // is open.
    if (std::string(c.taps[0]) == "closeBuyMoveLayer") layer->updateStep(0);
    ASSERT_TRUE(runUntil([&] { return layer->canTouch() || layer->outOfMoveOpen(); }));
    const int livesBefore = lives();
    for (const char* button : c.taps) {
      if (std::string(button) == "touchPauseBtn") {
        layer->touchPauseBtn(nullptr);  // the fixture's screen has no layout of its own
      } else {
        // Half a second lets the popup that holds the next button finish opening.
        frames(30);
        tap(button);
      }
    }
    // Counted after the last tap, so ads shown by earlier steps do not matter: a declined offer
    // adds one, quitting adds none.
    const int adsBefore = sentCount("showInterstitialsAds");
    // 20 frames are a third of a second, still short of the half-second wait before the result.
    frames(20);
    EXPECT_FALSE(isOpen("OutOfMoveLayer")) << "the offer does not come back while the level is left";
    EXPECT_FALSE(layer->resultOpen()) << "the result waits half a second";
    ASSERT_TRUE(runUntil([&] { return layer->resultOpen(); }, 2));
    EXPECT_TRUE(isOpen("LevelResultLayer"));
    EXPECT_EQ(lives(), livesBefore - 1);
    ASSERT_EQ(sentCount("failLevel"), 1);
    EXPECT_EQ(host.named("failLevel")[0].second["level"].asString(), "level-1");
    EXPECT_EQ(sentCount("showInterstitialsAds") - adsBefore, c.ads);
  }
}

TEST_F(TurnEndTest, AWonLevelShowsItsBannerThenTheResultWithItsStars) {
  LevelSpec spec = goalLevel(0);
  spec.stepCount = 10;  // stars at 1000, 2000 and 3000 points
  play(spec);
  // A plain level plays its moves out, so the counter must be at 0 for the goals to win it. No
  // frame runs before meetGoals, so the loop never sees empty moves with open goals.
  layer->updateStep(0);
  // 2400 lies between the thresholds 2000 and 3000, which gives two stars; the same 2 is stored as
  // the level's result.
  layer->updateScore(2400);
  meetGoals();
  ASSERT_TRUE(runUntil([&] { return layer->levelCompleted(); }));
  EXPECT_EQ(layer->starCount(), 2);
  ASSERT_TRUE(runUntil([&] { return layer->resultOpen(); }, 5));
  EXPECT_FALSE(layer->levelCompleted());
  ASSERT_EQ(sentCount("finishLevel"), 1);
  EXPECT_EQ(host.named("finishLevel")[0].second["level"].asString(), "level-1");
  EXPECT_EQ(sentCount("failLevel"), 0);
  EXPECT_EQ(DataHandle::getInstance()->levelStoreData[1].result, 2);
  EXPECT_EQ(lives(), DataHandle::kMostLives);
}

}  // namespace
