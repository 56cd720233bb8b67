#pragma once
// The board as a value: the piece of every cell with the flags the match
// rules mark it with, the cells' floors and ice, the level's fall and refill
// rules, the goals, the score and the moves left. The rules advance in the
// steps of the play screen's turn loop (swap, chain pass, fall, end of move)
// and tell what each step did as plain events; nothing here draws, sounds,
// reads a file or waits. The play screen plays the same rules on its nodes.
//
// Every rule the play screen plays on the level's pieces is ruled here.
#include <array>
#include <bitset>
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
    SpecialPair  // two specials or a colour candy: a move is paid, the pair goes off
  };
  // How the move left the level. SpecialFired comes only from endOfMove: it
  // set a waiting special off, and the move goes on with its pass and falls.
  enum class Outcome { Playing, Bonus, Completed, OutOfMoves, Reshuffled, Stuck, SpecialFired };

  // The whole move as the turn loop plays it: the swap, every chain pass
  // and fall until nothing more clears, and the end of the move.
  Swap playMove(const BoardPos& from, const BoardPos& to);

  // The steps themselves.
  Swap swap(const BoardPos& from, const BoardPos& to);
  // One chain pass: marks the lines and their blasts and runs the removal
  // and merge passes. False when it found no line and removed, merged or
  // boxed nothing: the move ends. A pass that found a line but only broke
  // ice leaves nothing to fall, and the next pass looks again.
  bool chainPass();
  // Whether the passes since the last fall emptied cells.
  bool fallPending() const { return fillPending; }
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

  // Props and the bonus. A prop acts on a settled board without taking a
  // move and plays on until the board has settled again; false when the
  // prop is dropped on that cell and not spent. After a move that ended in
  // Outcome::Bonus, playBonus fires what is left, spends the moves left
  // on line specials and plays on to the level's end.
  bool useProp(ToolType prop, const BoardPos& cell);
  Outcome playBonus();

  // Events of the steps since the last take; none are kept unless asked for.
  void keepEvents(bool keep) { keeping = keep; }
  std::vector<BoardEvent> takeEvents();

  // Obstacles: the brick on a cell (its layers, 0 for none), the bar on a
  // cell's edge (its tile, 0 for none; cracked after its first hit), jam.
  int brickLayers(int row, int col) const { return bricks[size_t(cellIndex(row, col))]; }
  int barAt(int row, int col) const { return bars[size_t(cellIndex(row, col))]; }
  bool barCracked(int row, int col) const { return crackedBars[size_t(cellIndex(row, col))]; }
  bool hasJam(int row, int col) const { return jam[size_t(cellIndex(row, col))]; }
  // For a line that sweeps the cell: hits the bars across it.
  void hitBarsAcross(int index, bool horizontal);
  // Jam spreads over a group that touches it: true when a candy of the
  // cells stands on jam; addJam covers one cell.
  bool anyJam(const int* area, int count) const;
  void addJam(int index);

 private:
  // Swaps.
  bool isSlide(int row, int col, SlideDirection direction) const;
  void exchange(const BoardPos& a, const BoardPos& b);
  bool isSwapped(const Piece& piece) const { return piece.id == swappedA || piece.id == swappedB; }

  // Chains and marking.
  bool markGroup(const ChainGroup& group);
  void markRemove(int index, bool direct);
  void markBlastArea(int index);
  void treatAreaPiece(int firing, int index, bool areaJam);
  bool hitIce(Piece& piece);

  // Special pairs and waiting specials.
  void markPair(int a, int b);
  void markSpecialsPair(int a, int b);
  void markThreeLines(int row, int col, int lineSpecial);
  void markWholeBoard();
  void startConversion(int special);
  void landConversions();
  bool fireWaitingSpecial();

  // Removal.
  bool removalPass();
  void accomplish(GoalType type, int amount);
  int targetSlot(GoalType type) const;

  // Cakes, bubbles and merge pieces.
  bool boxCake(int index);
  void freeBubble(Piece& piece, const BoardPos& cell);
  void enterCollectables(Piece& piece, int col);
  bool bringsCollectable(GoalType goal, int present, int chance);
  void markMergeGroup(const int* groupCells, int count, int gatherCell);
  void markMergeInto(int index, int target);
  bool mergePass();

  // Gravity.
  bool canDropTo(int row, int col) const;
  bool fillFromAbove(int row, int col);
  bool dropDown(BoardPos from, const BoardPos& to);
  void enterNew(int row, int col);
  CandyType randomType();  // one of the level's refill types
  void verticalPass();
  bool diagonalPass(bool fromLeft);
  bool anyReachableVacancy() const;
  void movePiece(int fromIndex, int toIndex);

  // Chain passes and falls until a pass finds nothing more to do.
  void settle();
  // The end of a move: the board settles, then the end of the move, again
  // while it reshuffles.
  void playOut();

  // Props and the bonus.
  bool propTakes(ToolType prop, const Piece& piece) const;
  void hitMergeIce(int index);
  void sweepLine(bool row, const BoardPos& cell);
  bool fireLeftSpecial();
  void spendMovesLeft();

  // Obstacles.
  void hitBrick(Piece& piece);
  void hitDessert(Piece& piece);
  void removeBricks(int index, bool direct);
  void removeDesserts(int index, bool direct);
  void peelDessert(int index);
  void removeBarsBetween(int index);
  void hitBar(int index);
  void spreadJamOver(const int* group, int count);
  bool opens(int row, int col, SlideDirection direction) const { return !anyBars || isSlide(row, col, direction); }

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
  bool fillPending = false;   // the last pass emptied cells: the board falls before the next
  bool mergesMarked = false;  // this pass lined up merge pieces
  Outcome outcome_ = Outcome::Playing;
  bool keeping = false;
  std::vector<BoardEvent> events;
  // The cells a colour candy's sweep is turning into specials of one mode.
  std::array<uint8_t, kCells> converting{};
  int convertingCount = 0;
  ComboMode convertingMode = COMBO_NONE;

  // Obstacles: bricks by layers, bars by tile, and the cells whose brick
  // or dessert is gone this pass.
  std::array<int8_t, kCells> bricks{};
  std::array<uint8_t, kCells> bars{};
  std::bitset<kCells> crackedBars, jam, freeing;
  // What the level starts with; none come later.
  bool anyBars = false, anyBricks = false, anyDesserts = false;
};
