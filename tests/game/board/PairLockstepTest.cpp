// Every kind of special pair, set up on a board of its own, played by the
// screen and by the model side by side: the pair's move, then a few more.
#include "game/board/LockstepFixture.h"

namespace {

// One game to set up and the swap that opens it. Cells are row then column, and row 0 is the last
// text line of the board.
struct PairCase {
  const char* name;
  // On the quiet board, in the model tests' alphabet: '1'-'6' a candy,
  // '*' a colour candy, 'a'-'f' row, 'g'-'l' column, 'm'-'r' bomb specials.
  std::vector<std::pair<BoardPos, char>> pieces;
  // Neighbouring cells. The table swaps some pairs from the colour candy and others towards it, so
  // both directions are played.
  BoardPos from, to;
  std::vector<std::string> ice;  // the obstacle layer, or none
};

const std::vector<std::string> kIceBelow = {".........", ".........", ".........", ".........", ".........",
                                            ".........", "222222222", "111111111", "..3333..."};

// Only the pieces that matter are listed, and the rest of the quiet board stays. The plain candy
// case names just the colour candy at 8,8, since its partner at 7,8 is whatever the quiet board
// holds there.
const PairCase kPairs[] = {
    {"colour candy with a row special", {{{4, 4}, '*'}, {{4, 5}, 'f'}}, {4, 4}, {4, 5}, {}},
    // The special lands in a line of its colour: the line goes before the sweep arrives.
    {"colour candy with a row special into a line", {{{4, 4}, '*'}, {{4, 5}, 'a'}, {{6, 4}, '1'}}, {4, 5}, {4, 4}, {}},
    {"colour candy with a column special under ice", {{{4, 4}, '*'}, {{4, 5}, 'h'}}, {4, 5}, {4, 4}, kIceBelow},
    {"colour candy with a bomb", {{{4, 4}, '*'}, {{5, 4}, 'o'}}, {5, 4}, {4, 4}, {}},
    {"colour candy with a bomb near ice", {{{3, 0}, '*'}, {{3, 1}, 'p'}}, {3, 0}, {3, 1}, kIceBelow},
    {"two colour candies", {{{0, 0}, '*'}, {{0, 1}, '*'}, {{6, 6}, '*'}, {{7, 2}, 'b'}}, {0, 0}, {0, 1}, kIceBelow},
    {"colour candy with a plain candy in the corner", {{{8, 8}, '*'}}, {7, 8}, {8, 8}, {}},
    {"stacked line specials", {{{4, 4}, 'a'}, {{5, 4}, 'j'}}, {4, 4}, {5, 4}, {}},
    {"side by side line specials", {{{4, 0}, 'g'}, {{4, 1}, 'k'}, {{6, 1}, 'm'}}, {4, 1}, {4, 0}, kIceBelow},
    {"row special with a bomb at the top", {{{8, 3}, 'd'}, {{8, 4}, 'n'}, {{7, 7}, '*'}}, {8, 3}, {8, 4}, {}},
    {"column special with a bomb at the right", {{{3, 8}, 'i'}, {{3, 7}, 'q'}}, {3, 7}, {3, 8}, kIceBelow},
    {"two bombs", {{{4, 4}, 'm'}, {{4, 5}, 'r'}}, {4, 4}, {4, 5}, {}},
    {"two bombs over ice", {{{3, 4}, 'n'}, {{4, 4}, 'o'}}, {4, 4}, {3, 4}, kIceBelow},
};

class PairLockstep : public Lockstep {
 protected:
  // Builds the case's board on the screen and the same pieces in the model.
  Board startCase(const PairCase& c, BoardRandom& random) {
    LevelSpec spec;
    spec.candy = quietBoard();
    // A map tile carries the colour alone, so a special goes in as its plain candy: 'h' is 7 past
    // 'a', and 7 % 6 = 1 gives '2'. Digits pass unchanged.
    auto mapTile = [](char piece) {
      return piece == '*' ? 'c' : piece >= 'a' && piece <= 'r' ? char('1' + (piece - 'a') % 6) : piece;
    };
    for (const auto& [cell, piece] : c.pieces) spec.candy[size_t(8 - cell.first)][size_t(cell.second)] = mapTile(piece);
    spec.obstacle = c.ice;
    spec.goals = {{GOAL_COMBO_LIGHTNING, 5}, {GOAL_COMBO_LIGHTNING_BOMB, 5}, {GOAL_COLOR, 5}, {GOAL_ICE, 40}};
    // One test plays all the cases, so the play screen of the game before must go first.
    if (layer) layer->removeFromParent();
    start(spec);
    // A second pass, once the candies exist, makes the specials: 'o' is 14 past 'a', and 14 / 6 =
    // 2 makes a bomb. Digits and '*' were complete as map tiles.
    for (const auto& [cell, piece] : c.pieces) {
      if (piece < 'a' || piece > 'r') continue;
      const int kind = (piece - 'a') / 6;
      Candy* candy = at(cell.first, cell.second);
      if (!candy) {
        ADD_FAILURE() << c.name << ": no piece at " << cell.first << "," << cell.second;
        continue;
      }
      candy->setComboMode(kind == 0 ? COMBO_LIGHTNING_H : kind == 1 ? COMBO_LIGHTNING_V : COMBO_BOMB);
    }
    // The model copies what the screen holds, after the modes are set, so it needs no draws for
    // its starting board. An empty cell keeps a default Piece.
    std::array<Piece, Board::kCells> pieces{};
    for (int index = 0; index < Board::kCells; ++index) {
      const Candy* candy = layer->getCandyByRowCol(index / kBoardCols, index % kBoardCols);
      if (!candy) continue;
      Piece& p = pieces[size_t(index)];
      p.id = 1;
      p.type = candy->getCandyType();
      p.combo = candy->getComboMode();
      p.iceLayers = int8_t(candy->iceLayerCount);
      p.iceLocked = candy->getIsIceLocked();
    }
    const std::optional<BoardLevel> rules = readBoardLevel(1);
    // An ASSERT cannot stand in a function that returns a value, so a failed read is reported here
    // and the board gets default rules.
    EXPECT_TRUE(rules);
    return Board(rules ? *rules : BoardLevel(), pieces, random);
  }
};

TEST_F(PairLockstep, EveryKindOfPairPlaysAsOnTheScreen) {
  constexpr int kMovesAfter = 4;
  for (const PairCase& c : kPairs) {
    for (long seed : kSeeds) {
      const std::string game = std::string(c.name) + " seed " + std::to_string(seed);
      setFixedRandomSeed(seed);
      std::vector<std::pair<int, int>> draws;
      // The replay is made on a list that is still empty and fills as the screen plays, so draws
      // must outlive both the replay and the board.
      ReplayedDraws replay(draws);
      Board board = startCase(c, replay);
      ASSERT_EQ(layer->newComerHelp, nullptr) << game;
      ASSERT_EQ(difference(board), "") << game << " at the start";
      recording = &draws;  // from the swap on
      setRandomDrawTap(recordDraw);

      // The screen plays first and settles, because the model can only replay draws already
      // recorded.
      swap(c.from.first, c.from.second, c.to.first, c.to.second);
      ASSERT_TRUE(settleFully()) << game;
      ASSERT_EQ(board.playMove(c.from, c.to), Board::Swap::SpecialPair) << game;
      ASSERT_FALSE(replay.mismatch) << game << ": the model drew otherwise";
      // A mismatch shows only in draws the model makes. Comparing the count also catches draws the
      // screen made and the model never asked for.
      ASSERT_EQ(replay.next, draws.size()) << game << ": the model drew less";
      ASSERT_EQ(difference(board), "") << game;
      for (int move = 0; move < kMovesAfter && !ended(); ++move) {
        const std::optional<Board::Hint> chosen = chooseMove(board);
        if (!chosen) break;
        swap(chosen->from.first, chosen->from.second, chosen->to.first, chosen->to.second);
        ASSERT_TRUE(settleFully()) << game;
        board.playMove(chosen->from, chosen->to);
        ASSERT_FALSE(replay.mismatch) << game << " move " << move << ": the model drew otherwise";
        ASSERT_EQ(difference(board), "") << game << " after move " << move;
      }
      // Recording stops before draws goes out of scope and before the next game's board is built,
      // whose draws the model does not replay.
      setRandomDrawTap(nullptr);
      recording = nullptr;
    }
  }
}

}  // namespace
