// The props and the bonus on boards written as text.
#include <gtest/gtest.h>

#include "AsciiBoard.h"

namespace {

const std::vector<std::string> kQuiet = {"123456123", "456123456", "231564231", "564231564", "312645312",
                                         "645312645", "123456123", "456123456", "231564231"};

// A board with one swap that makes a line (1 1 _ 1 at the bottom): no reshuffle.
const std::vector<std::string> kLive = [] {
  std::vector<std::string> rows = kQuiet;
  rows[8] = "113456123";
  rows[7] = "451123456";
  return rows;
}();

std::vector<BoardEvent> clearedBeforeTheFall(const std::vector<BoardEvent>& events) {
  std::vector<BoardEvent> cleared;
  for (const BoardEvent& e : events) {
    if (e.kind == BoardEvent::Moved || e.kind == BoardEvent::Entered) break;
    if (e.kind == BoardEvent::Cleared) cleared.push_back(e);
  }
  return cleared;
}

std::vector<BoardPos> cellsOf(const std::vector<BoardEvent>& events) {
  std::vector<BoardPos> cells;
  for (const BoardEvent& e : events) cells.push_back(e.cell);
  return cells;
}

std::vector<BoardPos> rowCells(int row) {
  std::vector<BoardPos> cells;
  for (int col = 0; col < kBoardCols; ++col) cells.emplace_back(row, col);
  return cells;
}

std::vector<BoardPos> colCells(int col, int from = 0, int to = kBoardRows - 1) {
  std::vector<BoardPos> cells;
  for (int row = from; row <= to; ++row) cells.emplace_back(row, col);
  return cells;
}

std::vector<BoardPos> joined(std::vector<std::vector<BoardPos>> parts) {
  std::vector<BoardPos> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(BoardProps, EachPropTakesItsArea) {
  std::vector<BoardPos> sameKind;  // as the candy at (4, 4)
  for (int row = 0; row < kBoardRows; ++row)
    for (int col = 0; col < kBoardCols; ++col)
      if (kQuiet[size_t(8 - row)][size_t(col)] == kQuiet[4][4]) sameKind.emplace_back(row, col);
  std::vector<BoardPos> around;
  for (int row = 3; row <= 5; ++row)
    for (int col = 2; col <= 4; ++col) around.emplace_back(row, col);
  struct Case {
    const char* name;
    ToolType prop;
    BoardPos cell;
    char special;  // put at (4, 3) unless '.'
    // The cells the prop clears before anything falls, in the order they go.
    std::vector<BoardPos> cleared;
  };
  const Case cases[] = {
      {"hammer", TOOL_HAMMER, {4, 4}, '.', {{4, 4}}},
      {"row, left to right", TOOL_ROW, {4, 6}, '.', rowCells(4)},
      {"column, bottom to top", TOOL_COLUMN, {5, 2}, '.', colCells(2)},
      // Each candy of the line goes in a pass of its own: the column
      // special's column goes between the row's third and fifth candy.
      {"row over a column special",
       TOOL_ROW,
       {4, 0},
       'j',
       joined(
           {{{4, 0}, {4, 1}, {4, 2}}, colCells(3, 0, 3), colCells(3, 4, 8), {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}})},
      // The bomb prop makes the row special a bomb: no row blast.
      {"bomb on a row special", TOOL_BOMB, {4, 3}, 'd', around},
      {"colour: every candy of the kind", TOOL_COLOR, {4, 4}, '.', sameKind},
  };
  for (const Case& c : cases) {
    AsciiLevel text{kQuiet};
    if (c.special != '.') text.pieces[4][3] = c.special;
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    board.keepEvents(true);
    EXPECT_TRUE(board.useProp(c.prop, c.cell)) << c.name;
    const std::vector<BoardEvent> cleared = clearedBeforeTheFall(board.takeEvents());
    for (const BoardEvent& e : cleared) EXPECT_EQ(e.points, 100) << c.name << ": before any cascade";
    EXPECT_EQ(cellsOf(cleared), c.cleared) << c.name;
    EXPECT_EQ(board.movesLeft(), 20) << c.name << ": a prop takes no move";
  }
}

TEST(BoardProps, IceStopsAllButTheHammer) {
  AsciiLevel text{kQuiet};
  text.ice = std::vector<std::string>(9, ".........");
  text.ice[4] = "....2.1..";  // (4, 4) two layers, (4, 6) one
  for (ToolType prop : {TOOL_COLUMN, TOOL_ROW, TOOL_BOMB, TOOL_COLOR}) {
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    EXPECT_FALSE(board.useProp(prop, {4, 4})) << prop;
    EXPECT_EQ(asciiRows(board), kQuiet) << prop;
    EXPECT_EQ(random.drawn, 0) << prop;
  }
  text.pieces = kLive;
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  EXPECT_FALSE(board.useProp(TOOL_HAMMER, {9, 0}));
  EXPECT_TRUE(board.useProp(TOOL_HAMMER, {4, 4}));
  EXPECT_EQ(board.at(4, 4).iceLayers, 1);
  EXPECT_TRUE(board.at(4, 4).iceLocked);
  EXPECT_EQ(board.score(), 0);
  EXPECT_EQ(asciiRows(board), kLive);
  // A row sweep breaks one layer of the ice it passes and leaves the candy.
  board.keepEvents(true);
  ASSERT_TRUE(board.useProp(TOOL_ROW, {4, 0}));
  EXPECT_EQ(cellsOf(clearedBeforeTheFall(board.takeEvents())),
            (std::vector<BoardPos>{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 5}, {4, 7}, {4, 8}}));
  EXPECT_EQ(board.iceLayers(4, 4), 0);
  EXPECT_EQ(board.iceLayers(4, 6), 0);
}

TEST(BoardProps, OnAMergePieceOnlyTheHammerAndTheLinePropsHitItsIce) {
  AsciiLevel text{kLive};
  text.pieces[4][4] = 'x';
  text.ice = std::vector<std::string>(9, ".........");
  text.ice[4] = "....2....";
  for (ToolType prop : {TOOL_COLUMN, TOOL_ROW, TOOL_BOMB, TOOL_COLOR}) {
    ScriptedRandom random;
    Board board(asciiLevelRules(text), asciiPieces(text), random);
    EXPECT_FALSE(board.useProp(prop, {4, 4})) << prop;
  }
  ScriptedRandom random;
  Board board(asciiLevelRules(text), asciiPieces(text), random);
  ASSERT_TRUE(board.useProp(TOOL_HAMMER, {4, 4}));
  EXPECT_EQ(board.iceLayers(4, 4), 1);
  EXPECT_EQ(board.score(), 0);
  // A sweep hits it once, as it passes, and leaves it: free, it falls.
  board.keepEvents(true);
  ASSERT_TRUE(board.useProp(TOOL_COLUMN, {0, 4}));
  EXPECT_EQ(board.iceLayers(4, 4), 0);
  EXPECT_EQ(board.at(0, 4).type, CANDY_BARFIX_1);
  EXPECT_EQ(cellsOf(clearedBeforeTheFall(board.takeEvents())),
            (std::vector<BoardPos>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}));
}

// Two rows of five cells where nothing enters, with three moves left: what
// the bonus does stays put.
AsciiLevel smallBoard(std::string top, std::string bottom) {
  std::vector<std::string> rows(7, "#########");
  rows.push_back(top + "####");
  rows.push_back(bottom + "####");
  AsciiLevel text{rows};
  text.moves = 3;
  return text;
}

struct BonusBoard {
  BonusBoard(const AsciiLevel& text, std::vector<int> draws, bool bonus = true, int colourCandyAt = -1)
      : random(std::move(draws)), board(rules(text, bonus), pieces(text, colourCandyAt), random) {
    // The hammer on the top right meets the level's goals (none).
    hammered = board.useProp(TOOL_HAMMER, {1, 4});
  }
  static BoardLevel rules(const AsciiLevel& text, bool bonus) {
    BoardLevel level = asciiLevelRules(text);
    level.dropColumns[0] = 0;
    level.bonus = bonus;
    return level;
  }
  // The colour candy's cell is given apart, so one text serves the games with and without it.
  static std::array<Piece, Board::kCells> pieces(const AsciiLevel& text, int colourCandyAt) {
    std::array<Piece, Board::kCells> all = asciiPieces(text);
    if (colourCandyAt >= 0) {
      all[size_t(colourCandyAt)].id = 1;
      all[size_t(colourCandyAt)].type = CANDY_COLOR;
    }
    return all;
  }
  // The bonus the hammer opened, played to the level's end: what it did.
  std::vector<BoardEvent> playBonus() {
    EXPECT_TRUE(hammered);
    EXPECT_EQ(board.outcome(), Board::Outcome::Bonus);
    board.keepEvents(true);
    EXPECT_EQ(board.playBonus(), Board::Outcome::Completed);
    return board.takeEvents();
  }
  std::vector<std::string> bottomRows() const {
    const std::vector<std::string> rows = asciiRows(board);
    return {rows[7].substr(0, 5), rows[8].substr(0, 5)};
  }
  ScriptedRandom random;
  Board board;
  bool hammered = false;
};

TEST(BoardBonus, EachMoveLeftScoresAndMakesALineSpecialOfARandomCandy) {
  // The stars pick the 6th, 6th and 8th plain candy, (1, 0) twice: the
  // later star's row direction wins over the first one's column.
  BonusBoard b(smallBoard("21212", "12121"), {5, 5, 7, 1, 0, 0});
  std::vector<BoardPos> landed;
  for (const BoardEvent& e : b.playBonus())
    if (e.kind == BoardEvent::StarLanded) landed.push_back(e.cell);
  EXPECT_EQ(landed, (std::vector<BoardPos>{{1, 0}, {1, 0}, {1, 2}}));
  EXPECT_EQ(b.random.drawn, 6);
  EXPECT_EQ(b.bottomRows(), (std::vector<std::string>{".....", "12121"}));
  EXPECT_EQ(b.board.score(), 100 + 3 * 1500 + 4 * 100);
  EXPECT_EQ(b.board.movesLeft(), 0);
}

TEST(BoardBonus, WhatIsLeftFiresFirstInIndexOrder) {
  // A colour candy at (0, 1) fires before the row special at (1, 3), on a
  // drawn colour (the fifth, none on the board), then the moves are spent.
  BonusBoard b(smallBoard("231b1", "1.212"), {4}, true, cellIndex(0, 1));
  std::vector<BoardEvent> order;
  for (const BoardEvent& e : b.playBonus())
    if (e.kind == BoardEvent::Blast || e.kind == BoardEvent::MovesScored) order.push_back(e);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0].kind, BoardEvent::Blast);
  EXPECT_EQ(order[0].cell, BoardPos(0, 1));
  EXPECT_EQ(order[0].type, CANDY_5);
  EXPECT_EQ(order[1].kind, BoardEvent::Blast);
  EXPECT_EQ(order[1].cell, BoardPos(1, 3));
  EXPECT_EQ(order[2].kind, BoardEvent::MovesScored);
  EXPECT_EQ(order[2].amount, 3);
  EXPECT_EQ(order[2].points, 4500);
  EXPECT_EQ(b.board.movesLeft(), 0);
}

TEST(BoardBonus, ASpecialUnderIceFiresAndStaysThenFiresAgain) {
  AsciiLevel text = smallBoard("21212", "a2121");
  text.ice = std::vector<std::string>(9, ".........");
  text.ice[8] = "1........";
  BonusBoard b(text, {});
  std::vector<BoardEvent::Kind> order;
  for (const BoardEvent& e : b.playBonus())
    if (e.kind == BoardEvent::Blast || e.kind == BoardEvent::MovesScored || e.kind == BoardEvent::IceHit)
      order.push_back(e.kind);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<BoardEvent::Kind>(order.begin(), order.begin() + 4),
            (std::vector<BoardEvent::Kind>{BoardEvent::Blast, BoardEvent::IceHit, BoardEvent::Blast,
                                           BoardEvent::MovesScored}));
  EXPECT_EQ(b.board.iceLayers(0, 0), 0);
}

TEST(BoardBonus, OnlyALevelWithItAndMovesLeftHasABonus) {
  BonusBoard plain(smallBoard("21212", "12121"), {}, false);
  ASSERT_TRUE(plain.hammered);
  EXPECT_NE(plain.board.outcome(), Board::Outcome::Bonus) << "its goals count only at the end";
  EXPECT_EQ(plain.board.playBonus(), plain.board.outcome());
  EXPECT_EQ(plain.board.movesLeft(), 3);

  AsciiLevel last = smallBoard("21212", "12121");
  last.moves = 0;
  BonusBoard ended(last, {});
  ASSERT_TRUE(ended.hammered);
  EXPECT_EQ(ended.board.outcome(), Board::Outcome::Completed);
  EXPECT_EQ(ended.board.playBonus(), Board::Outcome::Completed);
  EXPECT_EQ(ended.board.score(), 100);
}

}  // namespace
