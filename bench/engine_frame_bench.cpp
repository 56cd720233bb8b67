// One frame of a busy screen: 300 sprites, each moving and pulsing forever,
// through actions, updates and the display-list build. Target: 100 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

static void BM_FrameWith300AnimatedSprites(benchmark::State& state) {
  Director* director = Director::getInstance();
  director->reset();
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Texture> texture = Texture::createWithPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), "bench/candy.png");
  for (int i = 0; i < 300; ++i) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(float(40 + (i % 15) * 50), float(40 + (i / 15) * 60));
    // Different lengths keep the sprites out of step, as on a real board.
    float duration = 0.3f + 0.01f * float(i % 17);
    sprite->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(duration, Vec2(12, -8)), ScaleTo::create(duration, i % 2 ? 1.2f : 0.8f),
                         MoveBy::create(duration, Vec2(-12, 8)), ScaleTo::create(duration, 1.0f))));
    scene->addChild(sprite);
  }
  director->runWithScene(scene);
  director->mainLoop(1.0f / 60);
  for (auto _ : state) {
    director->mainLoop(1.0f / 60);
    benchmark::DoNotOptimize(director->getDisplayList().vertices().data());
  }
  state.counters["quads"] = double(director->getDisplayList().commands().size());
  director->reset();
}
BENCHMARK(BM_FrameWith300AnimatedSprites)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
