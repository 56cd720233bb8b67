// The props and the special pairs' wide sweeps over bricks, desserts, bars
// and jam, on boards written as text.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

using Cells = std::vector<std::pair<BoardPos, char>>;

struct Layers {
  Cells pieces = {}, bricks = {}, ice = {}, floor = {}, bars = {};
};

// A quiet board with one swap that makes a line, (0, 2) with (1, 2): a
// board left settled needs no reshuffle.
AsciiLevel quietWith(const Layers& layers) {
  AsciiLevel text{kQuiet};
  text.pieces[8] = "113456123";
  text.pieces[7] = "451123456";
  for (const auto& [cell, ch] : layers.pieces) putCell(text.pieces, cell.first, cell.second, ch);
  for (const auto& [cell, ch] : layers.bricks) putCell(text.bricks, cell.first, cell.second, ch);
  for (const auto& [cell, ch] : layers.ice) putCell(text.ice, cell.first, cell.second, ch);
  for (const auto& [cell, ch] : layers.floor) putCell(text.floor, cell.first, cell.second, ch);
  for (const auto& [cell, ch] : layers.bars) putCell(text.bars, cell.first, cell.second, ch);
  text.goals = {{GOAL_BRICK, 99}, {GOAL_DESSERT, 99}, {GOAL_JAM, 99}};
  return text;
}

struct Fixture {
  explicit Fixture(const Layers& layers)
      : text(quietWith(layers)), board(asciiLevelRules(text), asciiPieces(text), random) {
    board.keepEvents(true);
  }
  AsciiLevel text;
  ScriptedRandom random;
  Board board;
};

// The hits on layered pieces and bars, and the jam spread, until the first fall.
std::vector<std::pair<BoardEvent::Kind, BoardPos>> hitsBeforeTheFall(const std::vector<BoardEvent>& events) {
  std::vector<std::pair<BoardEvent::Kind, BoardPos>> hits;
  for (const BoardEvent& e : events) {
    if (e.kind == BoardEvent::Moved || e.kind == BoardEvent::Entered) break;
    if (e.kind == BoardEvent::BrickHit || e.kind == BoardEvent::DessertHit || e.kind == BoardEvent::IceHit ||
        e.kind == BoardEvent::BarHit || e.kind == BoardEvent::JamSpread)
      hits.emplace_back(e.kind, e.cell);
  }
  return hits;
}

std::vector<BoardPos> jamCells(const Board& board) {
  std::vector<BoardPos> cells;
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col)
      if (board.hasJam(row, col)) cells.emplace_back(row, col);
  return cells;
}

TEST(BoardSweepsOverObstacles, OnlyTheHammerStrikesABrickOrADessertAndTakesOneLayer) {
  struct Case {
    const char* name;
    Layers layers;
    CandyType after;  // at (4, 4) once the board has settled; CANDY_NONE: any candy fell in
    int brickLeft;
  };
  const Case cases[] = {
      {"brick of two", {{}, {{{4, 4}, '2'}}}, CANDY_BRICK_HOLD, 1},
      {"brick of one", {{}, {{{4, 4}, '1'}}}, CANDY_NONE, 0},
      {"dessert of two", {{{{4, 4}, 'v'}}}, CANDY_DESSERT_1, 0},
      {"dessert of one", {{{{4, 4}, 'u'}}}, CANDY_NONE, 0},
  };
  for (const Case& c : cases) {
    for (ToolType prop : {TOOL_COLUMN, TOOL_ROW, TOOL_BOMB, TOOL_COLOR}) {
      Fixture f(c.layers);
      EXPECT_FALSE(f.board.useProp(prop, {4, 4})) << c.name << " prop " << prop;
      EXPECT_EQ(f.random.drawn, 0) << c.name << " prop " << prop;
    }
    Fixture f(c.layers);
    ASSERT_TRUE(f.board.useProp(TOOL_HAMMER, {4, 4})) << c.name;
    const Piece& left = f.board.at(4, 4);
    if (c.after == CANDY_NONE)
      EXPECT_TRUE(left.isCandy()) << c.name << ": the freed cell fills";
    else
      EXPECT_EQ(left.type, c.after) << c.name;
    EXPECT_EQ(f.board.brickLayers(4, 4), c.brickLeft) << c.name;
    EXPECT_EQ(f.board.goals()[1].done + f.board.goals()[2].done, 1) << c.name;
    EXPECT_EQ(f.board.movesLeft(), 20) << c.name;
  }
}

TEST(BoardSweepsOverObstacles, ALinePropHitsEachLayeredPieceAndEachBarAcrossItOnce) {
  using Hit = std::pair<BoardEvent::Kind, BoardPos>;
  struct Case {
    const char* name;
    ToolType prop;
    BoardPos cell;
    Layers layers;
    std::vector<Hit> hits;  // in the order the head passes them
  };
  const Case cases[] = {
      // Three-layer pieces, so a second hit would show. The dessert above
      // the row stands beside candies the head took: those hit nothing.
      {"row",
       TOOL_ROW,
       {4, 8},
       {{{{4, 3}, 'w'}, {{4, 5}, 'x'}, {{5, 2}, 'u'}},
        {{{4, 1}, '3'}},
        {{{4, 5}, '3'}},
        {},
        {{{4, 6}, 'l'}, {{4, 7}, 't'}, {{4, 0}, 'r'}}},
       {{BoardEvent::BarHit, {4, 0}},
        {BoardEvent::BrickHit, {4, 1}},
        {BoardEvent::DessertHit, {4, 3}},
        {BoardEvent::IceHit, {4, 5}},
        {BoardEvent::BarHit, {4, 6}}}},
      {"column",
       TOOL_COLUMN,
       {0, 4},
       {{{{3, 4}, 'w'}, {{6, 4}, 'x'}, {{3, 5}, 'u'}},
        {{{1, 4}, '3'}},
        {{{6, 4}, '3'}},
        {},
        {{{2, 4}, 'b'}, {{5, 4}, 'r'}, {{8, 4}, 't'}}},
       {{BoardEvent::BrickHit, {1, 4}},
        {BoardEvent::BarHit, {2, 4}},
        {BoardEvent::DessertHit, {3, 4}},
        {BoardEvent::IceHit, {6, 4}},
        {BoardEvent::BarHit, {8, 4}}}},
  };
  for (const Case& c : cases) {
    Fixture f(c.layers);
    ASSERT_TRUE(f.board.useProp(c.prop, c.cell)) << c.name;
    EXPECT_EQ(hitsBeforeTheFall(f.board.takeEvents()), c.hits) << c.name;
  }
}

TEST(BoardSweepsOverObstacles, JamOnALinePropsLineSpreadsUnderAllItsCandies) {
  auto line = [](bool row, int at, BoardPos onJam) {
    std::vector<BoardPos> cells;
    for (int k = 0; k < (row ? kBoardCols : kBoardRows); ++k)
      if (BoardPos cell = row ? BoardPos(at, k) : BoardPos(k, at); cell != onJam) cells.push_back(cell);
    return cells;
  };
  struct Case {
    const char* name;
    ToolType prop;
    Layers layers;
    std::vector<BoardPos> spread;  // before the first fall
  };
  const Case cases[] = {
      // The first candy the head takes stands on jam: the sweep keeps it on.
      {"row, jam at the start", TOOL_ROW, {{}, {}, {}, {{{4, 0}, 'j'}}}, line(true, 4, {4, 0})},
      {"column, jam at the end", TOOL_COLUMN, {{}, {}, {}, {{{8, 3}, 'j'}}}, line(false, 3, {8, 3})},
      // Jam counts only under a candy.
      {"row, jam under a brick", TOOL_ROW, {{}, {{{4, 2}, '2'}}, {}, {{{4, 2}, 'j'}}}, {}},
      {"row, jam beside the line", TOOL_ROW, {{}, {}, {}, {{{5, 2}, 'j'}}}, {}},
  };
  for (const Case& c : cases) {
    Fixture f(c.layers);
    ASSERT_TRUE(f.board.useProp(c.prop, c.prop == TOOL_ROW ? BoardPos(4, 4) : BoardPos(4, 3))) << c.name;
    std::vector<BoardPos> spread;
    for (const auto& [kind, cell] : hitsBeforeTheFall(f.board.takeEvents()))
      if (kind == BoardEvent::JamSpread) spread.push_back(cell);
    EXPECT_EQ(spread, c.spread) << c.name;
  }
}

TEST(BoardSweepsOverObstacles, ALineAndBombPairSweepsThreeLinesOfEverything) {
  // A row lightning and a bomb swapped on row 4 clear rows 3 to 5; the
  // candy on jam at (5, 3) spreads it under every candy of the three.
  Fixture f({{{{4, 4}, 'a'}, {{4, 5}, 'm'}, {{5, 7}, 'w'}, {{3, 8}, 'x'}},
             {{{3, 1}, '3'}},
             {{{3, 8}, '3'}},
             {{{5, 3}, 'j'}},
             {{{5, 0}, 'l'}, {{3, 2}, 't'}, {{6, 6}, 'l'}}});
  ASSERT_EQ(f.board.swap({4, 4}, {4, 5}), Board::Swap::SpecialPair);
  ASSERT_TRUE(f.board.chainPass());
  EXPECT_EQ(f.board.brickLayers(3, 1), 2);
  EXPECT_EQ(f.board.at(5, 7).type, CANDY_DESSERT_2);
  EXPECT_EQ(f.board.at(3, 8).iceLayers, 2);
  EXPECT_TRUE(f.board.barCracked(5, 0));   // across a swept row
  EXPECT_FALSE(f.board.barCracked(3, 2));  // along one
  EXPECT_FALSE(f.board.barCracked(6, 6));  // off the three rows
  std::vector<BoardPos> jam;
  for (int row = 3; row <= 5; ++row)
    for (int col = 0; col < kBoardCols; ++col)
      if (BoardPos(row, col) != BoardPos(3, 1) && BoardPos(row, col) != BoardPos(5, 7) &&
          BoardPos(row, col) != BoardPos(3, 8))
        jam.emplace_back(row, col);
  EXPECT_EQ(jamCells(f.board), jam);
  EXPECT_EQ(f.board.goals()[3].done, int(jam.size()) - 1);
}

TEST(BoardSweepsOverObstacles, TwoColourCandiesSpreadJamUnderEveryCandyFromOneOnJam) {
  struct Case {
    const char* name;
    Layers layers;
    int jamCells;
  };
  const Case cases[] = {
      // The brick at (8, 8) is no candy: it gets none.
      {"a candy on jam", {{{{4, 4}, '*'}, {{4, 5}, '*'}}, {{{8, 8}, '2'}}, {}, {{{0, 0}, 'j'}}}, 80},
      {"jam only under a brick", {{{{4, 4}, '*'}, {{4, 5}, '*'}}, {{{8, 8}, '2'}}, {}, {{{8, 8}, 'j'}}}, 1},
  };
  for (const Case& c : cases) {
    Fixture f(c.layers);
    ASSERT_EQ(f.board.swap({4, 4}, {4, 5}), Board::Swap::SpecialPair) << c.name;
    EXPECT_EQ(int(jamCells(f.board).size()), c.jamCells) << c.name;
    EXPECT_EQ(f.board.hasJam(8, 8), c.jamCells == 1) << c.name;
  }
}

}  // namespace
