// The turn loop under load and the hint search at its slowest.
//
// BM_CascadeFrameUpdate: level 1 with a colour candy swapped into a bomb,
// the heaviest cascade a move can start (every candy of a colour becomes a
// bomb). Each frame's update (rules, actions, timelines, particles; no
// drawing) is timed until the board rests again; the counters give the
// frame times of all those frames in microseconds.
//
// BM_CascadeFrameDrawn720x1280: the same cascade on a 720 x 1280 frame,
// each frame's update and draw timed together, the draw rasterised as a
// window without a GPU draws it (the pieces that changed since the frame
// before); in milliseconds.
// Its argument is the rasterizer's drawing threads (0: the machine's
// default); one thread shows a frame's cost apart from the waits for
// helper threads that a busy host adds.
//
// BM_HintSearchDeadBoard: the full search on a board where no swap makes a
// line, so every pattern of every cell is tried.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/GameRandom.h"
#include "app/ScreenFit.h"
#include "bench/support/BenchStore.h"
#include "ccbnode/ScoreHint.h"
#include "data/DataHandle.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutReader.h"
#include "engine/render/RegionRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "layer/GamePlayLayer.h"
#include "node/Candy.h"

namespace {

// Rasterises every frame the director draws.
class RasterBackend : public engine::RenderBackend {
 public:
  explicit RasterBackend(unsigned threads) : rasterizer_(threads) {}
  void present(const engine::DisplayList& list, const engine::View& view) override { rasterizer_.draw(list, view); }

 private:
  engine::RegionRasterizer rasterizer_;
};

class PlayBench {
 public:
  BenchStore store;  // made first and gone last: the level reads and writes it throughout
  PlayBench() {
    director->reset();
    scene = engine::Scene::create();
    director->runWithScene(scene);
    engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_SOURCE_DIR "/content/", DRUPELLE_ASSETS_DIR "/"});
    setFixedRandomSeed(11);
  }
  ~PlayBench() {
    director->setRenderBackend(nullptr);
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

  // Frames of this size from now on, each drawn by the software rasterizer
  // on `threads` threads (0: the machine's default).
  void drawFrames(float width, float height, unsigned threads) {
    auto view = engine::View::create("bench");
    view->setFrameSize(width, height);
    const engine::Size design = designResolutionForFrame(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    director->setView(view);
    raster = std::make_unique<RasterBackend>(threads);
    director->setRenderBackend(raster.get());
  }

  // One frame without drawing; its duration in microseconds.
  double frame() {
    auto start = std::chrono::steady_clock::now();
    director->getScheduler()->update(1.0f / 60);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }

  // One frame, update and draw; its duration in microseconds.
  double drawnFrame() {
    auto start = std::chrono::steady_clock::now();
    director->getScheduler()->update(1.0f / 60);
    director->drawScene();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }

  void runUntilIdle(int mostFrames, std::vector<double>* times = nullptr) {
    for (int i = 0; i < mostFrames; ++i) {
      const double t = frame();
      if (times) times->push_back(t);
      if (play->boardAcceptsSwap() && !play->needFill()) {
        bool waiting = false;
        for (Candy* c : play->candyGrid) waiting = waiting || (c && (c->getIgnoreCombo() || c->getComboPlaying()));
        if (!waiting) return;
      }
    }
  }

  engine::Director* director = engine::Director::getInstance();
  engine::RefPtr<engine::Scene> scene;
  engine::RefPtr<GamePlayLayer> play;
  std::unique_ptr<RasterBackend> raster;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t index = size_t(p * double(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// Level 1 with the colour candy swapped into the bomb; each frame timed by
// `frame` until the board rests. Returns the cascade's peak combo count.
template <typename Frame>
int playCascade(PlayBench& bench, benchmark::State& state, std::vector<double>& times, Frame frame) {
  state.PauseTiming();
  GamePlayLayer* play = bench.startLevel(1);
  bench.runUntilIdle(600);
  // Drawn frames show every picture the level has asked for by now.
  if (bench.director->getRenderBackend()) engine::TextureCache::getInstance()->waitForPendingLoads();
  play->getCandyByRowCol(4, 4)->changeCandyType(CANDY_COLOR);
  play->getCandyByRowCol(4, 5)->setComboMode(COMBO_BOMB);
  play->swapPieces(play->getCandyByRowCol(4, 4), play->getCandyByRowCol(4, 5));
  state.ResumeTiming();
  int comboPeak = 0;
  for (int i = 0; i < 3000; ++i) {
    times.push_back(frame());
    comboPeak = std::max(comboPeak, play->comboCount());
    if (play->boardAcceptsSwap() && !play->needFill() && play->comboCount() == 0 && i > 30) break;
  }
  return comboPeak;
}

void BM_CascadeFrameUpdate(benchmark::State& state) {
  PlayBench bench;
  std::vector<double> times;
  int cascades = 0;
  for (auto _ : state) cascades += playCascade(bench, state, times, [&] { return bench.frame(); });
  state.counters["frames"] = double(times.size()) / double(state.iterations());
  state.counters["cascades"] = double(cascades) / double(state.iterations());
  state.counters["p50_us"] = percentile(times, 0.50);
  state.counters["p99_us"] = percentile(times, 0.99);
  state.counters["max_us"] = percentile(times, 1.0);
}
BENCHMARK(BM_CascadeFrameUpdate)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_CascadeFrameDrawn720x1280(benchmark::State& state) {
  constexpr double kFrameBudgetUs = 8000;
  PlayBench bench;
  bench.drawFrames(720, 1280, unsigned(state.range(0)));
  std::vector<double> times;
  for (auto _ : state) playCascade(bench, state, times, [&] { return bench.drawnFrame(); });
  state.counters["frames"] = double(times.size()) / double(state.iterations());
  state.counters["p50_ms"] = percentile(times, 0.50) / 1000;
  state.counters["p99_ms"] = percentile(times, 0.99) / 1000;
  state.counters["max_ms"] = percentile(times, 1.0) / 1000;
  state.counters["over_8ms"] =
      double(std::count_if(times.begin(), times.end(), [](double t) { return t > kFrameBudgetUs; }));
}
BENCHMARK(BM_CascadeFrameDrawn720x1280)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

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
                                      "game/candy.ccbi", "game/boomfire.ccbi"};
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
BENCHMARK(BM_EffectLayoutRead)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
