#pragma once
// Plays whole games on the real play screen, frame by frame on the headless
// loop, as a player's finger would: it swipes the chosen swap whenever the
// board accepts one, declines the offer of more moves, and stops when the
// result popup opens. The tutorial counts as seen, so it never waits.
#include <string>

#include "app/HostBridge.h"

namespace engine {
class HeadlessLoop;
}

struct GameOutcome {
  bool won = false;
  int stars = 0;
  int movesLeft = 0;  // when the goals were met; 0 for a lost game
  int score = 0;
  int moves = 0;  // swaps the bot made
  long frames = 0;
  bool stuck = false;         // no swap for a long time, or the game never ended: counted as lost
  bool noPlayScreen = false;  // the level's screen did not open (missing or broken content)
  int checkedMoves = 0;       // with checks on: the settled moves checked
  int faults = 0;             // and the faults they found
};

class BotPlayer : public HostEndpoint {
 public:
  // The loop has launched the game; `startUp` waits for its loading screen to leave.
  explicit BotPlayer(engine::HeadlessLoop& loop) : loop_(loop) {}
  // Checks every game's board after each move that settles (see
  // CheckedGame), holding the next swap while the checks wait.
  void checkSettledMoves(bool on) { checking_ = on; }
  bool startUp();

  // One game of `level`; the seed fixes every random draw of the game.
  GameOutcome play(int level, long seed);

  // The result the play screen reports to the host.
  void onMessage(const std::string& name, const engine::Value& params) override;

 private:
  void frame();

  engine::HeadlessLoop& loop_;
  long frames_ = 0;
  bool checking_ = false;
  int finished_ = 0;  // "finishLevel" messages so far
};
