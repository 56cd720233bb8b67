#pragma once
// Plays whole games on the real play screen, frame by frame on the headless
// loop, as a player's finger would: it swipes the chosen swap whenever the
// board accepts one, declines the offer of more moves, and stops when the
// result popup opens. The tutorial counts as seen, so it never waits.
#include <string>

#include "GameOutcome.h"
#include "app/HostBridge.h"

namespace engine {
class HeadlessLoop;
}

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
