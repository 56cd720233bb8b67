// CPU use of an idle window: a still 480 x 800 screen (a background picture
// and a board of sprites) run by the desktop loop at the director's 1/60 s
// pacing for a few seconds. Prints the process CPU time over wall time.
// With --animate one sprite turns, so every frame must be drawn.
//   idle_window_cpu [SECONDS] [--animate]     (needs a display, e.g. Xvfb)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/platform/sdl/DesktopLoop.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

RefPtr<Texture> picture(int w, int h, uint8_t shade) {
  std::vector<uint8_t> px(size_t(w) * h * 4, shade);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return Texture::createWithPixels(w, h, std::move(px));
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class IdleScreen : public Application {
 public:
  explicit IdleScreen(bool animate) : animate_(animate) {}
  bool applicationDidFinishLaunching() override {
    auto view = View::create("idle");
    view->setFrameSize(480, 800);
    view->setDesignResolutionSize(768, 1280, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setView(view);
    auto scene = Scene::create();
    auto background = Sprite::createWithTexture(picture(800, 1280, 90));
    background->setPosition(384, 640);
    scene->addChild(background);
    auto candy = picture(84, 84, 200);
    for (int i = 0; i < 81; ++i) {
      auto sprite = Sprite::createWithTexture(candy);
      sprite->setPosition(50 + (i % 9) * 84.f, 250 + (i / 9) * 84.f);
      scene->addChild(sprite);
      if (animate_ && i == 40)
        sprite->schedule([s = sprite.get()](float dt) { s->setRotation(s->getRotation() + 90 * dt); }, 0, "turn");
    }
    Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
  void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }

 private:
  bool animate_;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  bool animate = argc > 2 && std::string(argv[2]) == "--animate";
  IdleScreen app(animate);
  DesktopLoop loop;
  double cpuStart = 0;
  auto wallStart = std::chrono::steady_clock::now();
  int frames = 0;
  loop.setFrameHook([&] {
    if (frames++ == 30) {  // after start-up: uploads, first frames
      cpuStart = cpuSeconds();
      wallStart = std::chrono::steady_clock::now();
    }
    return frames < 30 || std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() < seconds;
  });
  int code = loop.run(app);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  double cpu = cpuSeconds() - cpuStart;
  std::printf("%s screen, %s renderer: %d frames, %.1f fps, CPU %.2f s over %.2f s = %.1f %% of a core\n",
              animate ? "animated" : "still", loop.usesGpuRenderer() ? "GPU" : "software", frames - 30,
              (frames - 30) / wall, cpu, wall, 100 * cpu / wall);
  return code;
}
