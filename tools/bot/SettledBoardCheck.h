#pragma once
// What drupelle-bot --check asks of the play screen each time a move has
// settled and the board takes swaps again: every cell of the level's map
// holds a piece of its own and every other cell none, no piece is left
// marked by the move's passes or runs an action, every obstacle still in
// its list is on the board, and touch is back. Then
// the screen's nodes: those of the board's pieces (the cells' candies, the
// candies the pool keeps, the obstacles still in their lists) come and go
// with the pieces, the goal flights' pool grows to the most candies that
// fly at once and all of them land, and each star earned since the start
// adds its twinkle; every other node must be back as the level started,
// once the move's effects have played out.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class GamePlayLayer;

class SettledBoardCheck {
 public:
  // At the level's first board that takes swaps, its opening played.
  void levelStarted(const GamePlayLayer& play);
  // The pieces and touch, as soon as the board takes swaps: one line per
  // fault, none when all is well.
  std::vector<std::string> checkBoard(const GamePlayLayer& play) const;
  // The screen's nodes against the level's start: as many as then, and no
  // candy still flying to its goal. A move's effects count until they end,
  // so a caller asks again for a few seconds.
  bool frameReturned(const GamePlayLayer& play) const;
  // The same in full: one line per kind of node whose count differs, and
  // per star whose decoration is not as earned; none when all is back.
  std::vector<std::string> frameDifferences(const GamePlayLayer& play) const;

 private:
  // The screen's nodes besides the pieces and the stars' decorations, by
  // kind and where they hang.
  std::map<std::string, int> frameAtStart_;
  size_t frameSizeAtStart_ = 0;
  std::map<int, size_t> starChildrenAtStart_;
  int starsAtStart_ = 0;
};
