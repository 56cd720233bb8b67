// One move's core on a busy 9 x 9 board: the chain check with its removal
// pass, the cells freed as the removal animations end, and the refill.
// It reports the median (and the spread) of repetitions: one run on a
// shared host swings with its neighbours' load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/GameRandom.h"
#include "bench/support/BenchStore.h"
#include "data/DataHandle.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "layer/GamePlayLayer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Lines of three, a vertical four, an L and two specials going off in them.
void makeBusy(GamePlayLayer& play) {
  auto set = [&](int row, int col, CandyType type) { play.getCandyByRowCol(row, col)->changeCandyType(type); };
  for (int row : {0, 2, 4, 6, 8})
    for (int col = 0; col < 3; ++col) set(row, col, CandyType(1 + row % 5));
  for (int row = 0; row < 4; ++row) set(row, 5, CANDY_5);
  for (int col = 6; col < 9; ++col) set(6, col, CANDY_2);
  set(7, 6, CANDY_2);
  set(8, 6, CANDY_2);
  play.getCandyByRowCol(2, 1)->setComboMode(COMBO_LIGHTNING_V);
  play.getCandyByRowCol(4, 2)->setComboMode(COMBO_BOMB);
}

void BM_ChainCheckRemovalAndFill(benchmark::State& state) {
  auto* director = engine::Director::getInstance();
  director->reset();
  auto scene = engine::Scene::create();
  director->runWithScene(scene);
  engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_SOURCE_DIR "/content/", DRUPELLE_ASSETS_DIR "/"});
  BenchStore store;
  setFixedRandomSeed(11);
  int moved = 0;
  for (auto _ : state) {
    auto play = GamePlayLayer::create();
    scene->addChild(play);
    play->initGame(1);
    play->unscheduleUpdate();
    makeBusy(*play);
    // range 0: the whole step; 1: only the check and removal pass; 2: only the refill.
    const int part = int(state.range(0));
    const Clock::time_point start = Clock::now();
    play->checkAndRemoveChain();
    for (Candy* candy : std::vector<Candy*>(play->candyGrid))
      if (candy && candy->getIsRemoveAction()) play->actionEndCallback(candy);
    const Clock::time_point removed = Clock::now();
    play->fillVacancies();
    const Clock::time_point filled = Clock::now();
    const Clock::duration timed = part == 1 ? removed - start : part == 2 ? filled - removed : filled - start;
    state.SetIterationTime(std::chrono::duration<double>(timed).count());

    for (Candy* candy : play->candyGrid)
      moved += candy && candy->getIsNewAddDrop() == false && !candy->getDropPoints().empty();
    play->removeFromParent();
    play = nullptr;         // the board's teardown is no part of a move
    director->mainLoop(0);  // a frame sweeps the scheduler, as every frame of the game does
  }
  state.counters["moved"] = benchmark::Counter(double(moved), benchmark::Counter::kAvgIterations);
  DataHandle::resetForTests();
  director->reset();
}
double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double largest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Timed by its own clock around the pass: pausing and resuming the
// library's timers costs microseconds of syscalls and cold code of its
// own, which would be counted in. So the CPU column is the whole
// iteration, level start included. A short timed total: the untimed level
// start of every iteration costs far more than the pass.
BENCHMARK(BM_ChainCheckRemovalAndFill)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->MinTime(0.01)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", smallest)
    ->ComputeStatistics("max", largest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
