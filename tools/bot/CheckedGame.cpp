#include "CheckedGame.h"

#include <cstdio>

#include "engine/io/TimelineManager.h"
#include "layer/GamePlayLayer.h"

namespace {

constexpr long kFramesPerSecond = 60;
// Every effect of a move, and the screen's opening, ends within this.
constexpr long kMostEffectFrames = 5 * kFramesPerSecond;
// The longest a move takes to settle, cascades and a reshuffle included.
constexpr long kMostSettleFrames = 60 * kFramesPerSecond;

// The screen's own timeline (its opening) is still playing.
bool openingRuns(const GamePlayLayer& play) {
  const auto* timelines = dynamic_cast<const engine::TimelineManager*>(play.getUserObject());
  return timelines && !timelines->getRunningSequenceName().empty();
}

// The game has moved on to its end (or the bonus, which plays itself):
// no touch is to come back.
bool ending(const GamePlayLayer& play) {
  return play.superStarHint() || play.superStarActive() || play.levelCompleted() || play.outOfMoveOpen() ||
         play.resultOpen() || play.leavingLevel();
}

}  // namespace

bool CheckedGame::mayMove(const GamePlayLayer& play) {
  if (!started_) {
    if (openingRuns(play) && ++openingFrames_ <= kMostEffectFrames) return false;
    if (openingFrames_ > kMostEffectFrames)
      report({"the screen's opening still plays after " + std::to_string(kMostEffectFrames / kFramesPerSecond) + " s"});
    board_.levelStarted(play);
    started_ = true;
  }
  if (awaitingSettle_) {
    awaitingSettle_ = false;
    ++checkedMoves_;
    report(board_.checkBoard(play));
    effectFrames_ = 0;
  }
  if (effectFrames_ >= 0) {
    if (!board_.frameReturned(play) && effectFrames_ < kMostEffectFrames) {
      ++effectFrames_;
      return false;
    }
    report(board_.frameDifferences(play));
    effectFrames_ = -1;
  }
  return true;
}

bool CheckedGame::touchComesBack(const GamePlayLayer& play) {
  if (!awaitingSettle_) return true;
  if (ending(play)) {
    awaitingSettle_ = false;
    return true;
  }
  if (++framesSinceMove_ <= kMostSettleFrames) return true;
  report({"touch did not come back within " + std::to_string(kMostSettleFrames / kFramesPerSecond) + " s of the move"});
  awaitingSettle_ = false;
  return false;
}

void CheckedGame::report(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults)
    std::fprintf(stderr, "drupelle-bot: level %d, seed %ld, move %d: %s\n", level_, seed_, moves_, fault.c_str());
  faults_ += int(faults.size());
}
