/*
 * Drives the play screen through whole games by advancing the headless loop and injecting touches.
 * Each turn of the game loop looks at the screen's state, acts at most once, and then lets one
 * frame pass. A swap is chosen from a board read off the screen, and the result is read from the
 * screen too, while a host message tells a win from a loss. The frame and finish counters run on
 * across games, so each game works with differences from its start.
 */
#include "BotPlayer.h"

#include <optional>

#include "CheckedGame.h"
#include "MoveChoice.h"
#include "ScreenBoard.h"
#include "app/GameRandom.h"
#include "app/GameScenes.h"
#include "app/SceneBase.h"
#include "data/DataHandle.h"
#include "engine/platform/headless/HeadlessLoop.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "layer/GamePlayLayer.h"
#include "layer/LevelBoardReader.h"

namespace {

constexpr long kFramesPerSecond = 60;
// The longest loading screen and the longest game: beyond them something hangs.
constexpr long kMostStartUpFrames = 30 * kFramesPerSecond;
// 108000 frames, half an hour of game time however fast the machine runs them.
constexpr long kMostGameFrames = 30 * 60 * kFramesPerSecond;
// A board that accepts swaps but offers none for this long will not change.
constexpr long kMostIdleFrames = 20 * kFramesPerSecond;

// Touches are injected in frame coordinates, while the layer gives cell positions in design
// points.
engine::Vec2 cellInFrame(const GamePlayLayer& play, const BoardPos& cell) {
  return engine::Director::getInstance()->getView()->designPointToFrame(
      play.getMapBoxPosByRowCol(cell.first, cell.second));
}

// Nothing on the screen stands between the finger and the board.
bool readyForSwap(const GamePlayLayer& play) {
  return play.boardAcceptsSwap() && !play.outOfMoveOpen() && !play.superStarHint() && !play.superStarActive() &&
         !play.levelCompleted() && !play.resultOpen() && !play.refreshing() && !play.leavingLevel();
}

}  // namespace

void BotPlayer::frame() {
  // Headless frames take no wall time; background decoding keeps pace with
  // them, so a seeded game sees the same frames on any machine.
  engine::TextureCache::getInstance()->waitForPendingLoads();
  loop_.advanceFrames(1);
  ++frames_;
}

// Having no running scene counts as still loading. Gives up after 1800 frames.
bool BotPlayer::startUp() {
  engine::Director* director = engine::Director::getInstance();
  for (long f = 0; f < kMostStartUpFrames; ++f) {
    engine::Scene* scene = director->getRunningScene();
    if (scene && scene->getName() != "loading") return true;
    frame();
  }
  return false;
}

void BotPlayer::onMessage(const std::string& name, const engine::Value&) {
  if (name == "finishLevel") ++finished_;
}

GameOutcome BotPlayer::play(int level, long seed) {
  // The seed is set before the scene is created, so random draws made while building it can follow
  // the seed too.
  setFixedRandomSeed(seed);
  DataHandle* data = DataHandle::getInstance();
  data->setLevelInd(level);
  data->setNewComerHelp();
  engine::RefPtr<engine::Scene> scene = GamePlayScene::createScene();
  showScene(scene);

  GameOutcome outcome;
  GamePlayLayer* created = GamePlayLayer::getInstance();
  const std::optional<BoardLevel> rules = readBoardLevel(level);
  // No frame is played in this case, and the outcome is marked stuck as well.
  if (!scene || !created || created->levelId != level || !rules) {
    outcome.noPlayScreen = outcome.stuck = true;
    return outcome;
  }
  // Taken before the wait for the scene change, so those frames count towards the outcome and the
  // game limit.
  const long firstFrame = frames_;
  // Until the old screen is gone a touch would still land on its popups.
  engine::Director* director = engine::Director::getInstance();
  while (director->getRunningScene() != scene.get() && frames_ - firstFrame < kMostStartUpFrames) frame();
  const int finishedBefore = finished_;
  bool goalsMet = false, declined = false;
  long idleFrames = 0;
  std::optional<CheckedGame> checks;
  if (checking_) checks.emplace(level, seed);
  // A continue still plays a frame, through the loop's increment; a break does not.
  for (; frames_ - firstFrame < kMostGameFrames; frame()) {
    GamePlayLayer* play = GamePlayLayer::getInstance();
    if (!play) break;
    if (play->resultOpen()) {
      outcome.won = finished_ > finishedBefore;
      outcome.stars = outcome.won ? play->starCount() : 0;  // a lost level earns none
      outcome.score = play->score();
      break;
    }
    // Recorded once, when the goals are first seen met; later changes of the step count do not
    // alter movesLeft.
    if (!goalsMet && (play->superStarHint() || play->superStarActive() || play->levelCompleted())) {
      goalsMet = true;
      outcome.movesLeft = play->stepCount();
    }
    if (play->outOfMoveOpen() && play->outOfMoveNode && !declined) {
      // The popup may still be open on later turns; the declined flag keeps it from being closed
      // twice.
      play->closeBuyMoveLayer(nullptr);  // the offer declined: the game is lost
      declined = true;
      continue;
    }
    if (!readyForSwap(*play)) {
      // Only frames in which the board could take a swap count as idle, so long cascades never add
      // up to a hang.
      idleFrames = 0;
      if (checks && !checks->touchComesBack(*play)) break;
      continue;
    }
    // The checker may hold the swap for some frames; these leave the idle count as it is.
    if (checks && !checks->mayMove(*play)) continue;
    const std::optional<Board::Hint> move = chooseMove(boardOnScreen(*play, *rules));
    if (!move) {
      if (++idleFrames > kMostIdleFrames) break;
      continue;
    }
    const int stepsBefore = play->stepCount();
    loop_.injectTouch(engine::TouchPhase::Began, cellInFrame(*play, move->from));
    loop_.injectTouch(engine::TouchPhase::Moved, cellInFrame(*play, move->to));
    loop_.injectTouch(engine::TouchPhase::Ended, cellInFrame(*play, move->to));
    // No frame passes between the touches and this test. A swipe is a move only if it used up a
    // step; a refused one counts as idle and is tried again.
    if (play->stepCount() < stepsBefore) {
      ++outcome.moves;
      if (checks) checks->moved();
      idleFrames = 0;
    } else if (++idleFrames > kMostIdleFrames) {
      break;
    }
  }
  outcome.frames = frames_ - firstFrame;
  if (checks) {
    outcome.checkedMoves = checks->checkedMoves();
    outcome.faults = checks->faults();
  }
  const GamePlayLayer* last = GamePlayLayer::getInstance();
  // Covers every way out of the loop: without an open result the game is stuck, whichever limit or
  // break ended it.
  outcome.stuck = !(last && last->resultOpen());
  if (outcome.stuck && last) outcome.score = last->score();
  return outcome;
}
