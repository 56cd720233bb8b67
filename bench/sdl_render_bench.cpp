// Frame time of the software rasterizer on a typical play frame: a 720 x 1280
// frame, a full-screen background picture and 120 sprite quads with
// transparent corners. Reports the median and p99 of single frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/View.h"

using namespace engine;

namespace {

RefPtr<Texture> picture(int w, int h, bool roundCorners) {
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(size_t(y) * w + x) * 4];
      float dx = x - w / 2.f, dy = y - h / 2.f;
      // The circle's radius is half the width. At 84 x 84 the corner pixel gives 42² + 42² = 3528,
      // not below 1764, so it turns transparent.
      bool inside = !roundCorners || dx * dx + dy * dy < w * w / 4.f;
      p[0] = uint8_t(x * 255 / w);
      p[1] = uint8_t(y * 255 / h);
      p[2] = 128;
      p[3] = inside ? 255 : 0;
    }
  }
  return Texture::createWithPixels(w, h, std::move(px));
}

void BM_SoftwareFrame720x1280(benchmark::State& state) {
  auto view = View::create("bench");
  view->setFrameSize(720, 1280);
  // Same size as the frame, so the display list's units are pixels, at a scale of 1.
  view->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
  auto background = picture(800, 1280, false);
  auto candy = picture(84, 84, true);
  DisplayList list;
  list.addRect(background, AffineTransform::identity(), Rect(0, 0, 720, 1280), Rect(0, 0, 1, 1),
               Color4B(255, 255, 255, 255), nullptr);
  for (int i = 0; i < 120; ++i) {
    // Nine to a row, each row shifted 3 further right. From the seventh row on the last sprite
    // crosses the right edge: 20 + 608 + 18 + 75.6 = 721.6.
    float x = 20 + (i % 9) * 76.f + (i / 9) * 3.f, y = 150 + (i / 9) * 76.f;
    // The 84-pixel picture is drawn at 75.6, so it is scaled; every fourth sprite is also
    // translucent as a whole.
    list.addRect(candy, AffineTransform::identity(), Rect(x, y, 75.6f, 75.6f), Rect(0, 0, 1, 1),
                 Color4B(255, 255, 255, i % 4 ? 255 : 200), nullptr);
  }
  SoftwareRasterizer rasterizer(unsigned(state.range(0)));
  std::vector<double> ms;
  for (auto _ : state) {
    // The list is built once above, so a sample covers drawing alone.
    auto start = std::chrono::steady_clock::now();
    rasterizer.draw(list, *view);
    benchmark::DoNotOptimize(rasterizer.pixels());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorting turns ranks into indexes: of 200 frames, the median is ms[100] and the p99 is ms[198],
  // the second slowest.
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
// Argument: drawing threads (0 = the default for the machine).
BENCHMARK(BM_SoftwareFrame720x1280)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
