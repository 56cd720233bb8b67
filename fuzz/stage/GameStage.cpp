/*
 * A static initialiser runs the set-up once per process: clock, seed and opened settings store are
 * in place before it asks for the data handle.
 */
#include "fuzz/stage/GameStage.h"

#include <memory>

#include "app/GameRandom.h"
#include "data/DataHandle.h"
#include "engine/base/Clock.h"
#include "engine/io/UserDefault.h"
#include "fuzz/stage/FuzzStage.h"

namespace fuzz {

void setUpGame() {
  static const bool ready = [] {
    engine::Clock::set(std::make_shared<engine::FixedClock>(1767000000));
    setFixedRandomSeed(7);
    engine::UserDefault::getInstance()->open(scratchFolder() + "UserDefault.sqlite");
    return DataHandle::getInstance() != nullptr;
  }();
  (void)ready;
}

}  // namespace fuzz
