#pragma once
// The board as a value: the piece of every cell with the flags the match
// rules mark it with, the cells' floors and ice, the level's fall and refill
// rules, the goals, the score and the moves left. The rules advance in the
// steps of the play screen's turn loop (swap, chain pass, fall, end of move)
// and tell what each step did as plain events; nothing here draws, sounds,
// reads a file or waits. The play screen plays the same rules on its nodes.
//
// Not yet ruled here: bricks, desserts, bars being hit, jam, cakes, bubbles,
// merge pieces, two swapped specials (and the colour candy's swap), the
// waiting specials, the props and the bonus's steps (a move that meets the
// goals ends in Outcome::Bonus). BoardLevel::missingRule names the first
// rule a level needs that is not here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "board/BoardLevel.h"
#include "board/BoardRandom.h"
#include "board/Piece.h"

struct ChainGroup;

class Board {
 public:
  static constexpr int kCells = kBoardRows * kBoardCols;

  // The level as it starts: its map's fixed pieces, the rest drawn from
  // `random` so that no line stands, as the play screen fills it.
  Board(const BoardLevel& level, BoardRandom& random);
  // The level's layers and rules with the pieces given (tests, the screen's board).
  Board(const BoardLevel& level, const std::array<Piece, kCells>& pieces, BoardRandom& random);

  // What a swap did.
  enum class Swap {
    Refused,     // no piece to move, ice, a bar, or not next to each other
    Undone,      // it makes no line: the pieces go back, no move is paid
    Made,        // a move is paid and played out
    SpecialPair  // two specials or a colour candy: not ruled here yet
  };
  // How the move left the level.
  enum class Outcome { Playing, Bonus, Completed, OutOfMoves, Reshuffled, Stuck };

  // The whole move as the turn loop plays it: the swap, every chain pass
  // and fall until nothing more clears, and the end of the move.
  Swap playMove(const BoardPos& from, const BoardPos& to);

  // The steps themselves.
  Swap swap(const BoardPos& from, const BoardPos& to);
  // One chain pass: marks the lines and their blasts and runs the removal
  // pass. False when nothing was removed: the move ends.
  bool chainPass();
  // Lets the board fall and refill; counts one more cascade.
  void fall();
  Outcome endOfMove();
  // What the last move's end decided.
  Outcome outcome() const { return outcome_; }

  // A swap that makes a line (or a colour candy's), in the hint's search order.
  struct Hint {
    BoardPos from, to;
  };
  std::vector<Hint> hintMoves(bool firstOnly) const;
  // Shuffles the plain candies of a dead board by random pairwise swaps;
  // false when there is nothing to shuffle.
  bool reshuffle();

  // The state.
  const Piece& at(int row, int col) const { return cells[size_t(cellIndex(row, col))]; }
  Piece& at(int row, int col) { return cells[size_t(cellIndex(row, col))]; }
  int floorLayers(int row, int col) const { return floors[size_t(cellIndex(row, col))]; }
  int iceLayers(int row, int col) const { return ice[size_t(cellIndex(row, col))]; }
  int score() const { return score_; }
  int movesLeft() const { return movesLeft_; }
  int comboCount() const { return comboCount_; }
  struct Goal {
    GoalType type = GOAL_NONE;
    int count = 0, done = 0;
  };
  const std::array<Goal, 5>& goals() const { return goals_; }  // slots 1 - 4
  bool goalsReached() const;
  const BoardLevel& level() const { return level_; }

  // Events of the steps since the last take; none are kept unless asked for.
  void keepEvents(bool keep) { keeping = keep; }
  std::vector<BoardEvent> takeEvents();

 private:
  // Swaps.
  bool isSlide(int row, int col, SlideDirection direction) const;
  void exchange(const BoardPos& a, const BoardPos& b);
  bool isSwapped(const Piece& piece) const { return piece.id == swappedA || piece.id == swappedB; }

  // Chains and marking.
  bool markGroup(const ChainGroup& group);
  void markRemove(int index, bool direct);
  void markBlastArea(int index);
  void treatAreaPiece(int firing, int index);
  bool hitIce(Piece& piece);

  // Removal.
  bool removalPass();
  void accomplish(GoalType type, int amount);
  int targetSlot(GoalType type) const;

  // Gravity.
  bool canDropTo(int row, int col) const;
  bool fillFromAbove(int row, int col);
  bool dropDown(BoardPos from, const BoardPos& to);
  void enterNew(int row, int col);
  void verticalPass();
  bool diagonalPass(bool fromLeft);
  bool anyReachableVacancy() const;
  void movePiece(int fromIndex, int toIndex);

  void readLevel();
  void fillAtStart();
  void note(const BoardEvent& event) {
    if (keeping) events.push_back(event);
  }

  BoardLevel level_;
  BoardRandom* random;
  std::array<Piece, kCells> cells{};
  std::array<int8_t, kCells> floors{};
  std::array<int8_t, kCells> ice{};
  std::array<Goal, 5> goals_{};
  int score_ = 0;
  int movesLeft_ = 0;
  int comboCount_ = 0;
  uint32_t nextId = 1;
  uint32_t swappedA = 0, swappedB = 0;
  bool verticalSwap = true;
  bool reshuffleStuck = false;
  Outcome outcome_ = Outcome::Playing;
  bool keeping = false;
  std::vector<BoardEvent> events;
};
