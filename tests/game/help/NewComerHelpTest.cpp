// The tutorial on the game's own tutorial levels: which levels get it,
// what each step lets through, and that every step works on its map.
#include "help/NewComerHelp.h"

#include <gtest/gtest.h>

#include "app/ScreenFit.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "game/layer/PlayLayoutFixture.h"

namespace {

// Opens real levels through the fixture, sends touches with tapCell, dragCell and tapAt, and reads
// back what the tutorial object holds: the steps still to do, the hint text and the hand. The
// layer's newComerHelp pointer turning null is how the tests see that a tutorial has ended, while
// the flag read through DataHandle shows that the end was saved for that level. A touch is checked
// from both sides, by what the tutorial does with it and by what reaches the board or the prop
// buttons. Tests that meet prop levels unlock the props before opening the screen.
class NewComerHelpTest : public PlayLayoutFixture {
 protected:
  // Null when the layer has no tutorial, so a test asserts on it before reading steps or hint.
  NewComerHelp* help() const { return dynamic_cast<NewComerHelp*>(layer->newComerHelp); }
  // The list shrinks as steps are passed and still holds the current one, so 1 means the last step
  // is showing. No tutorial counts as 0, which lets loops on this number end.
  size_t stepsLeft() const { return help() ? help()->getHelpInfos().size() : 0; }
  std::string hintText() const {
    // Tag 668 is the text inside the hint, 667 the bubble around it. The result is used unchecked,
    // so call this only while a hint is up.
    engine::Node* label = help()->getHint()->findDescendant([](engine::Node* n) { return n->getTag() == 668; });
    return static_cast<engine::Label*>(label)->getString();
  }
  void unlockEveryProp() {
    // The 3 matters later: one use of the hammer must leave a count of 2.
    for (ToolType tool : {TOOL_HAMMER, TOOL_COLUMN, TOOL_ROW, TOOL_BOMB, TOOL_COLOR})
      DataHandle::getInstance()->unlockProps(tool, 3);
  }
};

TEST_F(NewComerHelpTest, OnlyTheNineTutorialLevelsUntilTheirTutorialIsDone) {
  auto* data = DataHandle::getInstance();
  for (int level = 1; level <= 20; ++level) {
    data->setLevelInd(level);
    // Levels 1 to 5, then the odd ones 7, 9, 11 and 13. So 6 fails on parity, and 15 is odd but
    // past 13.
    const bool tutorial = level <= 5 || (level <= 13 && level % 2 == 1);
    EXPECT_EQ(NewComerHelp::isNeedNewComerHelp(), tutorial) << level;
  }
  data->setLevelInd(7);
  data->setNewComerHelp();
  DataHandle::resetForTests();  // a new start of the game reads the saved flag
  // The level is chosen again after the reset, because isNeedNewComerHelp takes no argument and
  // asks about the current level.
  DataHandle::getInstance()->setLevelInd(7);
  EXPECT_FALSE(NewComerHelp::isNeedNewComerHelp());
  ASSERT_TRUE(openPlayScreen(7));
  EXPECT_EQ(layer->newComerHelp, nullptr);
}

TEST_F(NewComerHelpTest, LevelOneGreetsThenTakesOnlyTheAskedSwap) {
  ASSERT_TRUE(openPlayScreen(1));
  ASSERT_NE(help(), nullptr);
  EXPECT_EQ(hintText(), "Hello there! We need to collect candy for the festival!");
  EXPECT_EQ(help()->getHand(), nullptr);

  dragCell(1, 2, 2, 2);  // the asked swap, but the greeting takes the first touch whatever it is
  ASSERT_TRUE(settle());
  EXPECT_EQ(stepsLeft(), 1u);
  // Still the full 20 moves: the greeting used up the drag, although it was the very swap the next
  // step wants.
  EXPECT_EQ(layer->stepCount(), 20);
  EXPECT_EQ(hintText(), "Match 3 of the same candy to collect them!");
  ASSERT_NE(help()->getHand(), nullptr);
  EXPECT_EQ(help()->getHand()->getRotation(), 90) << "pointing up at (2, 2)";

  // The candy types in grid order, with "-" for an empty slot. Taken before the refused drags and
  // compared afterwards, so a drag that altered the board shows even if no move was counted.
  const std::vector<std::string> before = [&] {
    std::vector<std::string> types;
    for (Candy* c : layer->candyGrid) types.push_back(c ? std::to_string(c->getCandyType()) : "-");
    return types;
  }();
  // The asked pair is (1, 2) and (2, 2). The first two rows of the table stay inside the lit
  // cells, which shows that being lit is not enough: both ends have to match.
  const struct {
    int row, col, toRow, toCol;
    const char* why;
  } refused[] = {
      {3, 2, 2, 2, "two lit cells, not the asked pair"},
      {4, 2, 3, 2, "two lit cells, not the asked pair"},
      {1, 2, 1, 3, "towards an unlit cell"},
      {6, 6, 6, 7, "from an unlit cell"},
  };
  for (const auto& r : refused) {
    dragCell(r.row, r.col, r.toRow, r.toCol);
    // Gives a swap that slipped through time to show itself before the checks.
    frames(30);
    EXPECT_EQ(layer->stepCount(), 20) << r.why;
    // A swap that slid back would leave the board as it was, so the undo sound is looked for as
    // well.
    EXPECT_EQ(effectCount("music/move_undo.mp3"), 0) << r.why;
    EXPECT_EQ(stepsLeft(), 1u) << r.why;
  }
  std::vector<std::string> after;
  for (Candy* c : layer->candyGrid) after.push_back(c ? std::to_string(c->getCandyType()) : "-");
  EXPECT_EQ(after, before);

  // The step asks for a pair of cells, not a direction, so dragging from (2, 2) down to (1, 2)
  // counts too.
  dragCell(2, 2, 1, 2);  // the asked pair, from its other end
  // Checked before settle(): the tutorial is gone, the move counted and the flag saved as soon as
  // the swap is taken, not when the board comes to rest.
  EXPECT_EQ(layer->newComerHelp, nullptr);
  EXPECT_EQ(layer->stepCount(), 19);
  EXPECT_TRUE(DataHandle::getInstance()->getNewComerHelp(1));
  ASSERT_TRUE(settle());
  EXPECT_GT(layer->score(), 0) << "the map lines three up";
}

TEST_F(NewComerHelpTest, NoHintPointsElsewhereWhileTheTutorialGuides) {
  // True when some candy plays its hint within the next eight seconds.
  auto hintWithin8s = [this] {
    for (int frame = 0; frame < 8 * 60; ++frame) {
      // One frame at a time, since a hint that starts and ends between two looks would be missed.
      frames(1);
      for (Candy* c : layer->candyGrid)
        if (c && c->getAnimationManager() && c->getAnimationManager()->getRunningSequenceName() == "wait") return true;
    }
    return false;
  };
  ASSERT_TRUE(openPlayScreen(2));
  EXPECT_FALSE(hintWithin8s());
  dragCell(3, 3, 4, 3);
  ASSERT_TRUE(settle());
  // Also the control for the check above: the same helper does find a hint on this board, so its
  // earlier false was not for want of anything to find.
  EXPECT_TRUE(hintWithin8s()) << "hints come back once the tutorial is done";
}

TEST_F(NewComerHelpTest, APropStepPassesOnTheButtonAndTheTouchReachesIt) {
  unlockEveryProp();
  ASSERT_TRUE(openPlayScreen(5));
  ASSERT_EQ(stepsLeft(), 2u);
  // (4, 3) is the cell the second step will ask for, yet it is blocked while the first step waits
  // for the button.
  tapCell(4, 3);
  EXPECT_EQ(stepsLeft(), 2u) << "off the button: blocked";
  EXPECT_FALSE(layer->toolSelected());

  // One touch has two effects here: it passes the step and goes on to the button, which selects
  // the hammer. If the tutorial swallowed it, the player would have to tap twice.
  tapAt(centreOf(layer->propItems.at(TOOL_HAMMER).get()));
  EXPECT_EQ(stepsLeft(), 1u);
  EXPECT_TRUE(layer->toolSelected()) << "the touch reached the button";
  EXPECT_EQ(hintText(), "Then tap on any piece to smash it! Try one now.");

  tapCell(2, 2);
  EXPECT_TRUE(layer->toolSelected()) << "off the lit cell: blocked";
  // Kept for comparing addresses later. Do not read through it after the tap, as the piece may be
  // gone by then.
  Candy* brown = layer->getCandyByRowCol(4, 3);
  tapCell(4, 3);
  // The tap on the lit cell ends the tutorial at once, before the hammer has done its work.
  EXPECT_EQ(layer->newComerHelp, nullptr);
  EXPECT_TRUE(DataHandle::getInstance()->getNewComerHelp(5));
  frames(30);
  ASSERT_TRUE(settle());
  EXPECT_EQ(DataHandle::getInstance()->toolCountInfo[TOOL_HAMMER], 2);
  EXPECT_NE(layer->getCandyByRowCol(4, 3), brown);
  EXPECT_GE(layer->score(), 400) << "the hammered brown lets the reds close their row";
}

TEST_F(NewComerHelpTest, LeavingEarlySavesNothingAndTheTutorialStartsOver) {
  ASSERT_TRUE(openPlayScreen(1));
  // Any cell passes the greeting, so one of the two steps is done when the screen is opened
  // afresh.
  tapCell(0, 0);
  EXPECT_EQ(stepsLeft(), 1u);
  ASSERT_TRUE(openPlayScreen(1));
  EXPECT_EQ(stepsLeft(), 2u);
  // Passing the greeting saves nothing; the flag comes with the last step.
  EXPECT_FALSE(DataHandle::getInstance()->getNewComerHelp(1));
}

// Each level's steps on its own map: the asked swap lines candies up, and
// every lit cell holds a piece the step's prop can take.
// Frames of other shapes than the design: the bubbles once stood where they
// stand on 800 x 1280, which on a 20:9 phone is half off the screen, and the
// greeting lit the lower half of the star ring only.
TEST_F(NewComerHelpTest, OnAnyFrameTheBubblesStayOnScreenAndTheGreetingLightsTheStarBar) {
  unlockEveryProp();
  // Width to height is 0.625, 0.45 and 0.75: the design's own shape, a much taller one and a wider
  // one.
  for (auto [w, h] : {std::pair{800.0f, 1280.0f}, {720.0f, 1600.0f}, {768.0f, 1024.0f}}) {
    SCOPED_TRACE(std::to_string(int(w)) + "x" + std::to_string(int(h)));
    auto view = engine::View::create("help");
    view->setFrameSize(w, h);
    const engine::Size design = designResolutionForFrame(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    // Set before any level is opened, so each screen below is laid out under this frame.
    engine::Director::getInstance()->setView(view);
    for (int level : {1, 3, 4, 5, 9, 13}) {
      SCOPED_TRACE("level " + std::to_string(level));
      DataHandle::getInstance()->setLevelInd(level);
      ASSERT_TRUE(openPlayScreen(level));
      ASSERT_NE(help(), nullptr);
      if (level == 1) {
        const engine::Rect lit = help()->getHelpInfos().front().highLightRects.at(0);
        engine::Node* ring = layer->mStarBarParent.get();
        // The 60 is in design units and has to be scaled like the rest of the layout.
        const float radius = 60 * getScaleWH();
        // Top, bottom and right of the ring. Only its origin is converted and the offsets are
        // added in world units, so they do not pick up the ring's own scale.
        for (engine::Vec2 edge : {engine::Vec2(0, radius), engine::Vec2(0, -radius), engine::Vec2(radius, 0)})
          EXPECT_TRUE(lit.containsPoint(ring->convertToWorldSpace(engine::Vec2()) + edge));
      }
      // Every step but the last: finishing would mark the tutorial done.
      for (size_t left = stepsLeft(); left > 0; --left) {
        engine::Node* bubble = help()->getHint()->findDescendant([](engine::Node* n) { return n->getTag() == 667; });
        ASSERT_TRUE(bubble && bubble->getChildrenCount() > 0);
        engine::Node* frame = bubble->getChildren().front().get();  // the bubble's picture
        const engine::Size size = frame->getContentSize();
        // Opposite corners in world coordinates, which take in the scale and offset of every
        // parent. A position read from the frame itself would be relative to the bubble.
        const engine::Vec2 low = frame->convertToWorldSpace(engine::Vec2()),
                           high = frame->convertToWorldSpace(engine::Vec2(size.width, size.height));
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, design.width);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.y, design.height);
        // Stops before the last step, because the same levels are opened again for the next frame
        // shape and must still have their tutorial.
        if (left > 1) help()->nextHelpOpt();
      }
    }
  }
}

// Prop levels are checked by looking at their steps; swap levels, marked TOOL_NONE, are also
// played to the end.
TEST_F(NewComerHelpTest, EveryStepWorksOnItsMap) {
  const struct {
    int level;
    std::vector<std::string> texts;
    ToolType prop;
  } levels[] = {
      {1,
       {"Hello there! We need to collect candy for the festival!", "Match 3 of the same candy to collect them!"},
       TOOL_NONE},
      {2, {"Try matching 4 of the same candy and see what happens!"}, TOOL_NONE},
      {3, {"Now make an L shape!"}, TOOL_NONE},
      {4, {"Match 5 candys for a very special treat!"}, TOOL_NONE},
      {5,
       {"Then tap on any piece to smash it! Try one now.", "Then tap on any piece to smash it! Try one now."},
       TOOL_HAMMER},
      {7, {"Tap any column to unleash! Try one now.", "Tap any column to unleash! Try one now."}, TOOL_COLUMN},
      {9, {"Tap any row to unleash! Try one now.", "Tap any row to unleash! Try one now."}, TOOL_ROW},
      {11,
       {"Then tap on any piece to smash it! Try one now.", "Then tap on any piece to smash it! Try one now."},
       TOOL_BOMB},
      {13, {"Destroy all of one candy. Try one now.", "Destroy all of one candy. Try one now."}, TOOL_COLOR},
  };
  unlockEveryProp();
  for (const auto& l : levels) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    ASSERT_TRUE(openPlayScreen(l.level));
    ASSERT_NE(help(), nullptr);
    // A copy, and it has to be: the tutorial drops steps as they are passed and is gone after the
    // swap, while swapStep below still refers into this list.
    const auto steps = help()->getHelpInfos();
    ASSERT_EQ(steps.size(), l.texts.size());
    for (size_t k = 0; k < steps.size(); ++k) {
      const NewComerHelp::HelpInfo& step = steps[k];
      EXPECT_EQ(step.helpText, l.texts[k]);
      EXPECT_FALSE(step.highLightRects.empty());
      for (const BoardPos& cell : step.highLightNodes) {
        Candy* piece = layer->getCandyByRowCol(cell.first, cell.second);
        ASSERT_TRUE(layer->borderLayer->withinMap(cell.first, cell.second) && piece)
            << cell.first << "," << cell.second;
        // A touch step's cell is where the prop gets used, so it must hold a plain candy that no
        // ice locks.
        if (step.isTouchStep) {
          EXPECT_TRUE(piece->isCandy() && !piece->getIsIceLocked()) << "every prop takes it";
        }
      }
    }
    if (l.prop != TOOL_NONE) {
      // The first step of a prop level lights one rectangle, and the centre of that prop's button
      // must lie in it, or the asked touch would be blocked.
      EXPECT_EQ(steps[0].highLightRects.size(), 1u);
      EXPECT_TRUE(steps[0].highLightRects[0].containsPoint(centreOf(layer->propItems.at(l.prop).get())));
      continue;
    }
    const NewComerHelp::HelpInfo& swapStep = steps.back();
    ASSERT_FALSE(swapStep.isTouchStep);
    const BoardPos from(swapStep.optRow, swapStep.optCol);
    // Indexed by optDirection, so the order is fixed: 0 left, 1 right, 2 up, 3 down. Rows count
    // upwards, so from (2, 2) direction 2 gives (3, 2) and direction 3 gives (1, 2).
    const BoardPos to[] = {{from.first, from.second - 1},
                           {from.first, from.second + 1},
                           {from.first + 1, from.second},
                           {from.first - 1, from.second}};
    const BoardPos target = to[swapStep.optDirection];
    while (stepsLeft() > 1) tapCell(0, 0);  // past the greeting
    EXPECT_TRUE(help()->isHighLightNode(from.first, from.second));
    EXPECT_TRUE(help()->isHighLightNode(target.first, target.second));
    dragCell(from.first, from.second, target.first, target.second);
    EXPECT_EQ(layer->newComerHelp, nullptr);
    // One move less than the level's own count means the swap lined candies up and was not taken
    // back.
    EXPECT_EQ(layer->stepCount(), DataHandle::getInstance()->getLevelInfo(l.level).stepCount - 1) << "the swap stood";
  }
}

}  // namespace
