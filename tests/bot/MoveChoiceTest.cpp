// The bot's choice among the swaps a board offers: the one that clears the
// most at once, counting lines, the blasts of the specials in them, a
// colour candy's sweep and the blast of two specials swapped together.
#include "MoveChoice.h"

#include <gtest/gtest.h>

#include <set>

#include "board/AsciiBoard.h"
#include "support/ParamName.h"

namespace {

// No line and no swap that makes one, in colours 1 - 5.
std::vector<std::string> quietRows() {
  return {"123451234", "345123451", "512345123", "234512345", "451234512",
          "123451234", "345123451", "512345123", "234512345"};
}

struct Cell {
  int row, col;
  char piece;
};

AsciiLevel quietWith(const std::vector<Cell>& cells) {
  AsciiLevel level(quietRows());
  for (const Cell& c : cells) level.pieces[size_t(kBoardRows - 1 - c.row)][size_t(c.col)] = c.piece;
  return level;
}

struct Played {
  explicit Played(const AsciiLevel& text) : Played(asciiLevelRules(text), text) {}
  Played(const BoardLevel& rules, const AsciiLevel& text) : board(rules, asciiPieces(text), random) {}
  ScriptedRandom random;
  Board board;
};

std::set<BoardPos> cellsOf(const Board::Hint& move) { return {move.from, move.to}; }

struct ChoiceCase {
  const char* name;
  std::vector<Cell> cells;
  std::set<BoardPos> chosen;
  int cleared;
};

class BestSwap : public testing::TestWithParam<ChoiceCase> {};

// Each board offers two swaps or more; the best is taken.
TEST_P(BestSwap, TakesTheSwapThatClearsTheMost) {
  const ChoiceCase& c = GetParam();
  Played played(quietWith(c.cells));
  const std::optional<Board::Hint> move = chooseMove(played.board);
  ASSERT_TRUE(move);
  EXPECT_EQ(cellsOf(*move), c.chosen);
  EXPECT_EQ(piecesClearedBy(played.board, *move), c.cleared);
}

// A three at the bottom right (swap (1,8) down) beside the cases' own swaps.
const std::vector<Cell> kThree = {{0, 6, '6'}, {0, 7, '6'}, {1, 8, '6'}};
std::vector<Cell> withThree(std::vector<Cell> cells) {
  cells.insert(cells.end(), kThree.begin(), kThree.end());
  return cells;
}

INSTANTIATE_TEST_SUITE_P(
    MoveChoice, BestSwap,
    testing::Values(
        ChoiceCase{"FiveBeatsThree",
                   withThree({{4, 0, '6'}, {4, 1, '6'}, {5, 2, '6'}, {4, 3, '6'}, {4, 4, '6'}}),
                   {{4, 2}, {5, 2}},
                   5},
        // A row lightning in a line of three: 3 + its blast of 8 beats a plain four.
        ChoiceCase{"ASpecialsBlastCounts",
                   {{0, 0, '6'}, {0, 1, '6'}, {1, 2, '6'}, {0, 3, '6'}, {4, 0, 'f'}, {4, 1, '6'}, {5, 2, '6'}},
                   {{4, 2}, {5, 2}},
                   11},
        // Two lines of three meet at the swapped piece: five cells, the shared one once.
        ChoiceCase{"CrossingLinesCountTheirSharedCellOnce",
                   withThree({{4, 0, '6'}, {4, 1, '6'}, {3, 2, '6'}, {2, 2, '6'}, {4, 3, '6'}}),
                   {{4, 2}, {4, 3}},
                   5},
        // Equal swaps: the lower one, found first.
        ChoiceCase{"AmongEqualsTheLowest", withThree({{4, 0, '6'}, {4, 1, '6'}, {5, 2, '6'}}), {{0, 8}, {1, 8}}, 3}),
    ParamName());

TEST(MoveChoice, AColourCandySweepsItsPartnersColour) {
  // A colour candy at (4,4): a plain candy below, a column lightning of
  // colour 3 to its left, another colour candy to its right.
  Played played(quietWith({{4, 4, '*'}, {4, 5, '*'}, {4, 3, 'i'}}));
  const Board& b = played.board;
  auto count = [&b](CandyType type) {
    int n = 0;
    for (int row = 0; row < kBoardRows; ++row)
      for (int col = 0; col < kBoardCols; ++col) n += b.at(row, col).type == type;
    return n;
  };
  EXPECT_EQ(piecesClearedBy(b, {{4, 4}, {3, 4}}), count(b.at(3, 4).type)) << "a plain partner: its colour goes";
  EXPECT_EQ(piecesClearedBy(b, {{4, 4}, {4, 3}}), count(CANDY_3) * 9) << "a special partner: each of its colour fires";
  EXPECT_EQ(piecesClearedBy(b, {{4, 4}, {4, 5}}), Board::kCells) << "two colour candies: the whole board";
}

TEST(MoveChoice, TwoNeighbouringSpecialsAreASwapUnlessIceOrABarHoldsThem) {
  // Two bombs side by side make no line, so no hint offers them.
  const AsciiLevel bombs = quietWith({{2, 3, 'm'}, {2, 4, 'n'}});
  {
    Played played(bombs);
    const std::vector<Board::Hint> pairs = specialPairMoves(played.board);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(cellsOf(pairs[0]), (std::set<BoardPos>{{2, 3}, {2, 4}}));
    EXPECT_EQ(piecesClearedBy(played.board, pairs[0]), 25);
    ASSERT_TRUE(chooseMove(played.board));
    EXPECT_EQ(cellsOf(*chooseMove(played.board)), cellsOf(pairs[0])) << "the only swap there is";
  }
  AsciiLevel iced = bombs;
  iced.ice = std::vector<std::string>(kBoardRows, ".........");
  iced.ice[size_t(kBoardRows - 1 - 2)][4] = '1';
  EXPECT_TRUE(specialPairMoves(Played(iced).board).empty()) << "ice";
  BoardLevel barred = asciiLevelRules(bombs);
  barred.bars[size_t(cellIndex(2, 3))] = MAP_ZHUZI_RIGHT;
  EXPECT_TRUE(specialPairMoves(Played(barred, bombs).board).empty()) << "a bar between them";
  EXPECT_FALSE(chooseMove(Played(barred, bombs).board)) << "and nothing else to swap";
}

}  // namespace
