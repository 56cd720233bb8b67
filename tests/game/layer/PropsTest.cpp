// The five props on the board: what each does to each kind of piece, the
// progressive row and column sweeps, and arming and disarming.
#include <gtest/gtest.h>

#include <functional>

#include "PlayScreenFixture.h"

namespace {

// Lays boards by hand, drops a prop on one cell and checks which pieces go, which lose a layer and
// which stay as they were. useProp does the player's part: it stocks, arms and touches. A test
// then calls untilEffectEnds to look at marked pieces before the refill, or settle to look at the
// board after it. The stock in DataHandle outlives a board, so tests that restart the layer have
// to reckon with what the last one left over. PropsOnPieces builds on the same helpers to run
// every prop against a table of pieces.
class PropsTest : public PlayScreenFixture {
 protected:
  GamePlayLayer* restart(const LevelSpec& spec) {
    // The old layer must leave the scene first, as a loop may start many boards within one test.
    if (layer) layer->removeFromParent();
    return start(spec);
  }

  static int count(ToolType tool) { return DataHandle::getInstance()->toolCountInfo[tool]; }

  void touchCell(int row, int col) {
    engine::Touch touch;
    // Began and ended share one position, so the board sees a tap and not a drag.
    touch.begin(layer->getMapBoxPosByRowCol(row, col));
    layer->onTouchBegan(&touch, nullptr);
    layer->onTouchEnded(&touch, nullptr);
  }

  // Arms the prop (one in stock) and touches the cell, as a player would.
  void useProp(ToolType tool, int row, int col) {
    // Tops the stock up to one instead of adding one: with 0 in stock it adds 1, with 1 left over
    // from a prop that was not taken it adds 0. The counts checked afterwards can therefore be
    // just 0 or 1.
    DataHandle::getInstance()->unlockProps(tool, 1 - count(tool));
    layer->openToTouches();
    layer->touchTool(tool);
    ASSERT_TRUE(layer->toolSelected());
    touchCell(row, col);
  }

  // Runs the turn loop until the prop's effect is over (the board has not refilled yet).
  bool untilEffectEnds(int mostFrames = 300) {
    // Some tests use the prop with the turn loop stopped, so the loop is started here. It returns
    // on the first frame without a playing prop, and gives up after 300 frames, five seconds at 60
    // frames a second.
    layer->scheduleUpdate();
    for (int frame = 0; frame < mostFrames; ++frame) {
      frames(1);
      if (!layer->propPlaying()) return true;
    }
    return false;
  }

  // Cells of `row` (or of column `col`) whose candy has been taken or is leaving.
  std::vector<int> goneAlong(bool row, int line) const {
    // Indices come out in rising order, from the left for a row and from the bottom for a column.
    // An empty cell counts as gone, as does a candy that is still standing but marked or already
    // playing its removal.
    std::vector<int> gone;
    for (int i = 0; i < 9; ++i) {
      Candy* c = row ? at(line, i) : at(i, line);
      if (!c || c->getIsNeedRemove() || c->getIsRemoveAction()) gone.push_back(i);
    }
    return gone;
  }
};

// Gives 0 to n-1, the shape a sweep must have after n candies; upTo(0) is empty, which matches a
// sweep that has not begun.
std::vector<int> upTo(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

}  // namespace

// What the props do to the piece at (4, 4) of a quiet board.
class PropsOnPieces : public PropsTest {
 public:
  // Public because the table's checks are lambdas that get the fixture as a PropsOnPieces
  // reference. Through such a base reference the test class could not reach protected members like
  // at() and layer.
  Candy* cell() const { return at(4, 4); }
  const GamePlayLayer* play() const { return layer.get(); }

 protected:
  // One row of the table: how to lay the piece, and one check for a prop that took effect and one
  // for a prop that was dropped. Both checks get the old pointer, so they can tell a changed piece
  // from a replaced one.
  struct PieceKind {
    const char* name;
    std::function<void(LevelSpec&)> lay;
    // Given the piece that stood there before the prop.
    std::function<bool(Candy*before, const PropsOnPieces&)> struck, untouched;
    bool onlyTheHammer;  // every other prop is dropped on it
    bool noProp;         // every prop is dropped on it
  };

  // The candy tile of (4, 4), and a tile of another layer there.
  static std::function<void(LevelSpec&)> lay(char candy, std::vector<std::string> LevelSpec::*layer = nullptr,
                                             char tile = '.') {
    // Captures by value, since the returned function runs long after the arguments are gone. The
    // text grids list the top row first, so row r sits at index 8 - r; row 4 is the one row where
    // both numbers agree.
    return [=](LevelSpec& spec) {
      spec.candy[4][4] = candy;
      // A null member pointer means that the candy grid alone describes the piece. Otherwise the
      // other grid is filled with empty tiles first, as a fresh spec need not have nine rows
      // there.
      if (!layer) return;
      (spec.*layer).assign(9, ".........");
      (spec.*layer)[4][4] = tile;
    };
  }
};

TEST_F(PropsOnPieces, EachPropOnEachKindOfPiece) {
  using Check = std::function<bool(Candy*, const PropsOnPieces&)>;
  // Identity of the pointer decides, not the type: a refilled candy of the same colour still
  // counts as a new one.
  const Check gone = [](Candy* before, const PropsOnPieces& t) { return t.cell() != before; };
  const Check stays = [](Candy* before, const PropsOnPieces& t) { return t.cell() == before; };
  const PieceKind kinds[] = {
      {"plain candy", lay('3'), gone, stays, false, false},
      {"row special", lay('H'), gone, stays, false, false},
      {"colour candy", lay('c'), gone, stays, false, false},
      {"candy in a bubble", lay('o'), gone, stays, false, false},
      {"candy under one ice", lay('3', &LevelSpec::obstacle, '1'),
       [](Candy* b, const PropsOnPieces& t) { return t.cell() == b && !b->getIsIceLocked() && b->iceLayerCount == 0; },
       [](Candy* b, const PropsOnPieces& t) { return t.cell() == b && b->getIsIceLocked(); }, true, false},
      {"dessert of two layers", lay('e'),
       [](Candy* b, const PropsOnPieces& t) { return t.cell() == b && b->getCandyType() == CANDY_DESSERT_1; },
       [](Candy* b, const PropsOnPieces& t) { return t.cell() == b && b->getCandyType() == CANDY_DESSERT_2; }, true,
       false},
      {"brick of one layer", lay('.', &LevelSpec::element, '1'),
       [](Candy*, const PropsOnPieces& t) { return t.play()->brickList.empty() && t.cell() && t.cell()->isCandy(); },
       [](Candy*, const PropsOnPieces& t) { return t.play()->brickList.size() == 1; }, true, false},
      {"brick of three layers", lay('.', &LevelSpec::element, '3'),
       [](Candy*, const PropsOnPieces& t) {
         // One strike takes a single layer, so a brick of three becomes a brick of two and goes on
         // holding its cell.
         return t.play()->brickList.size() == 1 && t.play()->brickList[0]->getElementType() == MAP_BRICK_2 &&
                t.cell()->getIsBrickHold();
       },
       [](Candy*, const PropsOnPieces& t) { return t.play()->brickList[0]->getElementType() == MAP_BRICK_3; }, true,
       false},
      {"merge piece under ice", lay('m', &LevelSpec::obstacle, '1'),
       [](Candy* b, const PropsOnPieces& t) {
         // The strike is spent on the ice: the merge piece below is the same object and keeps its
         // kind.
         return t.cell() == b && !b->getIsIceLocked() && isBarfix(b->getCandyType());
       },
       [](Candy* b, const PropsOnPieces& t) { return t.cell() == b && b->getIsIceLocked(); }, true, false},
      {"cake", lay('C'), gone, stays, false, true},
  };
  // Ten kinds times five props gives fifty boards, each started afresh so that no strike carries
  // over to the next.
  for (const PieceKind& kind : kinds) {
    for (ToolType tool : {TOOL_HAMMER, TOOL_COLUMN, TOOL_ROW, TOOL_BOMB, TOOL_COLOR}) {
      SCOPED_TRACE(std::string(kind.name) + ", prop " + std::to_string(tool));
      LevelSpec spec;
      spec.candy = quietBoard();
      spec.candys = "1,2,3,4,5";
      kind.lay(spec);
      restart(spec);
      // Messages of the previous board would otherwise be added to the one usage event expected
      // here.
      host.sent.clear();
      Candy* before = cell();
      useProp(tool, 4, 4);
      frames(30);  // the hammer strikes 0.34 s into its effect, the board never waits for it
      ASSERT_TRUE(settle());
      // Plain candy takes all five props, iced candy takes the hammer and drops the other four,
      // and the cake drops all five. A dropped prop stays in stock and sends no event, yet it is
      // disarmed like a used one.
      const bool takes = !kind.noProp && (!kind.onlyTheHammer || tool == TOOL_HAMMER);
      EXPECT_EQ(count(tool), takes ? 0 : 1);
      EXPECT_EQ(host.named("umengEvent").size(), takes ? 1u : 0u);
      EXPECT_FALSE(layer->toolSelected());
      EXPECT_TRUE(takes ? kind.struck(before, *this) : kind.untouched(before, *this));
    }
  }
}

TEST_F(PropsTest, TheRowPropTakesItsRowLeftToRightEachCandyInAPassOfItsOwn) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.candys = "1,2,3,4,5";
  start(spec);
  // The touch is at column 6 on purpose: the sweep must still start from column 0, so the touched
  // cell chooses the row and nothing else.
  useProp(TOOL_ROW, 4, 6);
  EXPECT_TRUE(layer->propPlaying());
  EXPECT_EQ(
      host.named("umengEvent")[0].second,
      (engine::Value(engine::ValueMap{{"eventId", "ToolUse"}, {"data", engine::ValueMap{{"ToolType", "OneRow"}}}})));
  layer->scheduleUpdate();
  bool sawPart = false;
  // The frame limit ends the loop if the effect never does, so a stuck sweep fails the checks
  // below instead of hanging the run.
  while (layer->propPlaying() && engine::Director::getInstance()->getTotalFrames() < 600) {
    frames(1);
    const std::vector<int> gone = goneAlong(true, 4);
    // Comparing with a prefix of the same length catches gaps: {0, 1, 2} passes, while {0, 2} is
    // compared with {0, 1} and fails.
    EXPECT_EQ(gone, upTo(int(gone.size()))) << "a prefix from column 0";
    sawPart = sawPart || (gone.size() > 2 && gone.size() < 7);
    // Checked on every frame, this also shows that the passes of a sweep do not raise the score as
    // a cascade would: nine candies end at 900.
    EXPECT_EQ(layer->score(), 100 * int(gone.size())) << "each candy scores once";
  }
  EXPECT_TRUE(sawPart) << "the sweep follows the effect's head";
  EXPECT_EQ(goneAlong(true, 4), upTo(9));
  EXPECT_EQ(effectCount("music/candy.mp3"), 9);
  EXPECT_EQ(layer->stepCount(), 20) << "a prop takes no move";
  EXPECT_EQ(goneAlong(true, 3), std::vector<int>{});
}

TEST_F(PropsTest, TheColumnPropSweepsBottomToTop) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  // Touched at row 5, the column still goes from row 0 upwards.
  useProp(TOOL_COLUMN, 5, 2);
  layer->scheduleUpdate();
  bool sawPart = false;
  while (layer->propPlaying() && engine::Director::getInstance()->getTotalFrames() < 600) {
    frames(1);
    // With false the helper walks column 2, and its indices are rows counted from the bottom.
    const std::vector<int> gone = goneAlong(false, 2);
    EXPECT_EQ(gone, upTo(int(gone.size())));
    sawPart = sawPart || (gone.size() > 2 && gone.size() < 7);
  }
  EXPECT_TRUE(sawPart);
  EXPECT_EQ(goneAlong(false, 2), upTo(9));
}

TEST_F(PropsTest, ALineSweepHitsEveryLayeredPieceAndBarOnItOnce) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.candy[4][1] = 'f';  // dessert of three layers at (4, 1)
  spec.candy[4][3] = '.';  // brick of two layers at (4, 3)
  spec.element.assign(9, ".........");
  spec.element[4][3] = '2';
  spec.obstacle.assign(9, ".........");
  spec.obstacle[4][5] = '2';  // two ice layers at (4, 5)
  spec.slide.assign(9, ".........");
  spec.slide[4][7] = 'r';  // a bar on the right edge of (4, 7)
  start(spec);
  Candy* dessert = at(4, 1);
  Candy* iced = at(4, 5);
  useProp(TOOL_ROW, 4, 0);
  // Stops before the refill, while the damaged pieces can still be found in their cells.
  ASSERT_TRUE(untilEffectEnds());
  EXPECT_EQ(dessert->getCandyType(), CANDY_DESSERT_2);
  ASSERT_EQ(layer->brickList.size(), 1u);
  EXPECT_EQ(layer->brickList[0]->getElementType(), MAP_BRICK_1);
  EXPECT_EQ(iced->iceLayerCount, 1);
  ASSERT_EQ(layer->zhuziList.size(), 1u) << "a bar takes two hits";
  EXPECT_FALSE(layer->zhuziList[0]->getIsIntact());
  EXPECT_EQ(at(4, 5), iced);
  // Nine cells less the dessert, the brick and the iced candy leave six at 100 each. The candy
  // beside the bar at (4, 7) is one of the six.
  EXPECT_EQ(layer->score(), 600) << "the six plain candies of the row";
}

TEST_F(PropsTest, TheBombPropMakesAStripedCandyBlastThreeByThree) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.candy[4][4] = 'H';
  spec.candys = "1,2,3,4,5";
  start(spec);
  // These cells share row 4 with the striped candy but lie outside columns 3 to 5, so its own row
  // blast would have marked them.
  std::vector<Candy*> outside = {at(4, 0), at(4, 1), at(4, 7), at(4, 8)};
  std::vector<Candy*> area;
  for (int r = 3; r <= 5; ++r)
    for (int c = 3; c <= 5; ++c) area.push_back(at(r, c));
  useProp(TOOL_BOMB, 4, 4);
  ASSERT_TRUE(untilEffectEnds());
  // The prop replaces the candy's mode, which is why the blast is a square and the stripe no
  // longer counts.
  EXPECT_EQ(at(4, 4)->getComboMode(), COMBO_BOMB);
  for (Candy* c : area) EXPECT_TRUE(c->getIsNeedRemove());
  for (Candy* c : outside) EXPECT_FALSE(c->getIsNeedRemove()) << "no row blast";
  ASSERT_TRUE(settle());
  EXPECT_EQ(at(4, 0), outside[0]);
  EXPECT_EQ(at(4, 8), outside[3]);
}

TEST_F(PropsTest, TheColourPropTakesEveryCandyOfTheTouchedKind) {
  LevelSpec spec;
  // The four cells hold type 6 while the level's colours stop at 5. A refill cannot bring a new 6,
  // so any found after settling would be one that the prop missed.
  spec.candy = quietBoardWith({{0, 0}, {2, 7}, {4, 4}, {8, 8}});
  spec.candys = "1,2,3,4,5";
  start(spec);
  std::vector<Candy*> greens = {at(0, 0), at(2, 7), at(4, 4), at(8, 8)};
  useProp(TOOL_COLOR, 2, 7);
  // The targets are gathered at the touch, before the effect has run a single frame.
  EXPECT_EQ(layer->colorPropCandies.size(), 4u);
  ASSERT_TRUE(untilEffectEnds());
  for (Candy* c : greens) EXPECT_TRUE(c->getIsNeedRemove());
  ASSERT_TRUE(settle());
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) EXPECT_NE(typeAt(row, col), CANDY_6);
}

TEST_F(PropsTest, TwoHammersInQuickSuccessionEachStrikeTheirOwnCell) {
  LevelSpec spec;
  spec.candy = quietBoard();
  spec.candys = "1,2,3,4,5";
  start(spec);
  Candy* first = at(2, 2);
  Candy* second = at(6, 6);
  DataHandle::getInstance()->unlockProps(TOOL_HAMMER, 2);
  // No frame runs between the two touches, so the second hammer is used before the first has
  // struck. Each strike has to remember its own cell; a single shared target would lose (2, 2).
  for (BoardPos cell : {BoardPos(2, 2), BoardPos(6, 6)}) {
    layer->openToTouches();
    layer->touchTool(TOOL_HAMMER);
    touchCell(cell.first, cell.second);
  }
  frames(30);
  ASSERT_TRUE(settle());
  EXPECT_EQ(count(TOOL_HAMMER), 0);
  EXPECT_NE(at(2, 2), first);
  EXPECT_NE(at(6, 6), second);
}

TEST_F(PropsTest, WhileASweepRunsTheBoardTakesNoTouch) {
  LevelSpec spec;
  spec.candy = quietBoardWith({{0, 0}, {0, 1}, {1, 2}});
  start(spec);
  // With a hammer in stock, the refusal below cannot come from a lock or an empty stock.
  DataHandle::getInstance()->unlockProps(TOOL_HAMMER, 1);
  useProp(TOOL_ROW, 8, 0);
  // Touches are opened again, so what turns them away is the running sweep.
  layer->openToTouches();
  EXPECT_FALSE(layer->boardAcceptsSwap());
  engine::Touch touch;
  touch.begin(layer->getMapBoxPosByRowCol(1, 2));
  EXPECT_FALSE(layer->onTouchBegan(&touch, nullptr));
  layer->touchTool(TOOL_HAMMER);
  EXPECT_FALSE(layer->toolSelected()) << "no second prop over a running one";
}

TEST_F(PropsTest, ArmingDisarmingAndTheBuyPopup) {
  LevelSpec spec;
  spec.candy = quietBoard();
  start(spec);
  auto* data = DataHandle::getInstance();
  layer->touchTool(TOOL_BOMB);
  EXPECT_FALSE(layer->toolSelected()) << "locked";
  EXPECT_EQ(layer->buyPropsNode, nullptr);

  // Unlocking with a count of 0 separates the two refusals: a locked prop does nothing at all,
  // while an unlocked one that has run out offers the popup.
  data->unlockProps(TOOL_BOMB, 0);
  data->unlockProps(TOOL_ROW, 2);
  layer->touchTool(TOOL_ROW);
  EXPECT_TRUE(layer->toolSelected());
  EXPECT_EQ(layer->selectedTool(), TOOL_ROW);
  layer->touchTool(TOOL_BOMB);
  EXPECT_FALSE(layer->toolSelected()) << "any prop tapped while one is armed only disarms";
  EXPECT_EQ(layer->buyPropsNode, nullptr);

  layer->touchTool(TOOL_BOMB);
  ASSERT_NE(layer->buyPropsNode, nullptr) << "out of stock: the buy popup";
  EXPECT_FALSE(layer->toolSelected());
  data->purchaseToolCount(TOOL_BOMB, 3);
  // Calls the popup's end callback directly instead of waiting for its closing animation; the
  // layer must drop its reference there, or the bar would still count as covered.
  layer->actionFinishCallback(layer->buyPropsNode.get());
  EXPECT_EQ(layer->buyPropsNode, nullptr);
  // The hint timer has to be running first, or finding it stopped after arming would prove
  // nothing.
  layer->startTipTimer();
  layer->touchTool(TOOL_BOMB);
  EXPECT_EQ(layer->selectedTool(), TOOL_BOMB);
  EXPECT_FALSE(layer->isScheduled("startTip")) << "an armed prop takes the hint away";
  touchCell(4, 4);
  // Three were bought on top of none and one is spent, which leaves two.
  EXPECT_EQ(count(TOOL_BOMB), 2);
  EXPECT_TRUE(layer->isScheduled("startTip")) << "the prop used, the hint comes back";
}
