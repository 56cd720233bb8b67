// The turn loop under load and the hint search at its slowest.
//
// BM_CascadeFrameUpdate: level 1 with a colour candy swapped into a bomb,
// the heaviest cascade a move can start (every candy of a colour becomes a
// bomb). Each frame's update (rules, actions, timelines, particles; no
// drawing) is timed until the board rests again; the counters give the
// frame times of all those frames in microseconds.
//
// BM_CascadeFrameDrawn: the same cascade as a window at 720 x 1280 shows
// it, each frame timed whole: the update, the display list, and the
// rasterizer redrawing the pieces that changed.
//
// BM_HintSearchDeadBoard: the full search on a board where no swap makes a
// line, so every pattern of every cell is tried.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/GameRandom.h"
#include "app/ScreenFit.h"
#include "ccbnode/ScoreHint.h"
#include "data/DataHandle.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutReader.h"
#include "engine/render/RegionRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "layer/GamePlayLayer.h"
#include "main/BenchStore.h"
#include "node/Candy.h"

namespace {

class PlayBench {
 public:
  PlayBench() {
    director->reset();
    scene = engine::Scene::create();
    director->runWithScene(scene);
    engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_SOURCE_DIR "/content/", DRUPELLE_ASSETS_DIR "/"});
    setFixedRandomSeed(11);
  }
  ~PlayBench() {
    DataHandle::resetForTests();
    director->reset();
  }

  GamePlayLayer* startLevel(int level) {
    if (play) play->removeFromParent();
    play = GamePlayLayer::create();
    scene->addChild(play);
    play->initGame(level);
    // Goals out of reach: the level never ends under the benchmark.
    play->goalInfos[1].goalCount = 1000000;
    play->updateStep(1000);
    return play.get();
  }

  // Frames from now on are drawn as a 720 x 1280 window draws them.
  void drawLikeAWindow() {
    auto view = engine::View::create("bench");
    view->setFrameSize(720, 1280);
    engine::Size design = designResolutionForFrame(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    director->setView(view);
    director->setRenderBackend(&window);
  }

  // One frame; its duration in microseconds. Only the update unless the
  // frames are drawn.
  double frame() {
    auto start = std::chrono::steady_clock::now();
    director->getScheduler()->update(1.0f / 60);
    auto updated = std::chrono::steady_clock::now();
    if (director->getRenderBackend()) director->drawScene();
    auto drawn = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>((director->getRenderBackend() ? drawn : updated) - start).count();
  }

  void runUntilIdle(int mostFrames, std::vector<double>* times = nullptr) {
    for (int i = 0; i < mostFrames; ++i) {
      const double t = frame();
      if (times) times->push_back(t);
      if (play->boardAcceptsSwap() && !play->needFill) {
        bool waiting = false;
        for (Candy* c : play->candyGrid) waiting = waiting || (c && (c->getIgnoreCombo() || c->getComboPlaying()));
        if (!waiting) return;
      }
    }
  }

  struct RasterWindow : engine::RenderBackend {
    void present(const engine::DisplayList& list, const engine::View& view) override { frame.draw(list, view); }
    engine::RegionRasterizer frame;
  } window;
  BenchStore store;
  engine::Director* director = engine::Director::getInstance();
  engine::RefPtr<engine::Scene> scene;
  engine::RefPtr<GamePlayLayer> play;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t index = size_t(p * double(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void cascadeFrames(benchmark::State& state, bool drawn) {
  PlayBench bench;
  if (drawn) bench.drawLikeAWindow();
  std::vector<double> times;
  int cascades = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GamePlayLayer* play = bench.startLevel(1);
    bench.runUntilIdle(600);
    play->getCandyByRowCol(4, 4)->changeCandyType(CANDY_COLOR);
    play->getCandyByRowCol(4, 5)->setComboMode(COMBO_BOMB);
    play->swapCandyA = play->getCandyByRowCol(4, 4);
    play->swapCandyB = play->getCandyByRowCol(4, 5);
    play->isVerticalSwap = false;
    play->swapCandy();
    state.ResumeTiming();
    int comboPeak = 0;
    for (int i = 0; i < 3000; ++i) {
      times.push_back(bench.frame());
      comboPeak = std::max(comboPeak, play->comboCount);
      if (play->boardAcceptsSwap() && !play->needFill && play->comboCount == 0 && i > 30) break;
    }
    cascades += comboPeak;
  }
  state.counters["frames"] = double(times.size()) / double(state.iterations());
  state.counters["cascades"] = double(cascades) / double(state.iterations());
  state.counters["p50_us"] = percentile(times, 0.50);
  state.counters["p99_us"] = percentile(times, 0.99);
  state.counters["max_us"] = percentile(times, 1.0);
}
void BM_CascadeFrameUpdate(benchmark::State& state) { cascadeFrames(state, false); }
void BM_CascadeFrameDrawn(benchmark::State& state) { cascadeFrames(state, true); }
BENCHMARK(BM_CascadeFrameUpdate)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CascadeFrameDrawn)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_HintSearchDeadBoard(benchmark::State& state) {
  PlayBench bench;
  GamePlayLayer* play = bench.startLevel(1);
  bench.runUntilIdle(600);
  play->unscheduleUpdate();
  // Diagonal stripes of three colours: no line, and no swap makes one.
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) {
      Candy* c = play->getCandyByRowCol(row, col);
      c->setComboMode(COMBO_NONE);
      c->changeCandyType(CandyType(1 + (row + col) % 3));
    }
  if (play->automaticallyTip(false)) state.SkipWithError("the board is not dead");
  for (auto _ : state) benchmark::DoNotOptimize(play->automaticallyTip(false));
}
BENCHMARK(BM_HintSearchDeadBoard)->Unit(benchmark::kMicrosecond);

// One effect of a removal, read from its layout as the play screen reads
// it (its loaders, its owner), placed and dropped.
void BM_EffectLayoutRead(benchmark::State& state) {
  PlayBench bench;
  bench.startLevel(1)->unscheduleUpdate();
  static const char* const files[] = {"ui/candy_xiaochu1.ccbi", "ui/candy_xiaochu2.ccbi", "ui/ccbanim/Score.ccbi",
                                      "game/candy.ccbi"};
  const char* file = files[state.range(0)];
  state.SetLabel(file);
  engine::LoaderRegistry loaders;
  loaders.registerLoader("ScoreHint", ScoreHintLoader::loader());
  // The candy's parts bind to a candy.
  engine::RefPtr<Candy> candy = Candy::createBlank();
  engine::Ref* owner = state.range(0) == 3 ? candy.get() : nullptr;
  for (auto _ : state) {
    engine::LayoutReader reader(loaders);
    engine::RefPtr<engine::Node> node = reader.readNodeGraphFromFile(file, owner);
    bench.scene->addChild(node);
    node->removeFromParent();
    state.PauseTiming();
    bench.director->getScheduler()->update(0);  // drops the schedules the effect left, as every frame does
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EffectLayoutRead)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
