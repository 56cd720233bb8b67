#include "engine/platform/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/KeyCode.h"
#include "engine/render/UnchangedFrameFilter.h"
#include "engine/render/sdl/SdlRasterPresenter.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

double seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// A long stall (a debugger, a dragged window) must not become one huge step.
constexpr double kLongestStep = 0.25;

// An OpenGL renderer that is itself a CPU rasteriser (a virtual display on
// a machine with a GPU) costs more than drawing the frame ourselves.
bool isSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Comparing six characters also lets "opengles" and "opengles2" through, since those can be CPU
  // rasterisers too.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  return std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software Rasterizer");
}

// A GPU shows itself as a DRM render node. Without one, any OpenGL would
// be a CPU rasteriser, and merely asking SDL for a renderer loads it (tens
// of megabytes and a thread per core), so it is not asked at all.
bool hasGpuDevice() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// SDL's renderer for a real GPU (or the driver SDL_RENDER_DRIVER names);
// null when frames are better rasterised by us.
SDL_Renderer* createGpuRenderer(SDL_Window* window) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named ? std::strcmp(named, "software") == 0 : !hasGpuDevice()) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return nullptr;
  SDL_RendererInfo info{};
  bool software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
                  (!named && isSoftwareOpenGl(renderer));
  if (!software) return renderer;
  SDL_DestroyRenderer(renderer);
  return nullptr;
}

}  // namespace

DesktopLoop::DesktopLoop() { setFrameCapture(&screenshots_); }

DesktopLoop::~DesktopLoop() { closeWindow(); }

bool DesktopLoop::openWindow() {
  const View* view = Director::getInstance()->getView();
  const int w = std::max(1, int(view->getFrameSize().width));
  const int h = std::max(1, int(view->getFrameSize().height));
  window_ = SDL_CreateWindow(view->getTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    logError("cannot open a %dx%d window: %s", w, h, SDL_GetError());
    return false;
  }
  renderer_ = createGpuRenderer(window_);
  gpu_ = renderer_ != nullptr;
  if (gpu_) {
    backend_ = std::make_unique<SdlRenderer>(renderer_);
    unchanged_ = std::make_unique<UnchangedFrameFilter>(*backend_);
  } else {
    // Straight to the window's pixels, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    backend_ = std::make_unique<SdlRasterPresenter>(window_);
  }
  Director::getInstance()->setRenderBackend(shown());
  return true;
}

RenderBackend* DesktopLoop::shown() const {
  return unchanged_ ? static_cast<RenderBackend*>(unchanged_.get()) : backend_.get();
}

void DesktopLoop::closeWindow() {
  if (backend_ && Director::getInstance()->getRenderBackend() == shown())
    Director::getInstance()->setRenderBackend(nullptr);
  unchanged_.reset();
  backend_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

int DesktopLoop::run(Application& app) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError("no display: %s", SDL_GetError());
    return 1;
  }
  if (!launch(app)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 1;
  }
  int exitCode = 0;
  if (openWindow()) {
    Director* director = Director::getInstance();
    closed_ = mouseDown_ = false;
    double last = seconds(), nextFrame = last;
    for (;;) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) handle(event);
      if (closed_ || !continueAfterFrameHook()) break;
      double now = seconds();
      double interval = director->getAnimationInterval();
      runFrame(fixedTimeStep_ ? interval : std::min(now - last, kLongestStep));
      last = now;
      // Paced to the interval without drifting; after a stall, start afresh.
      nextFrame = std::max(nextFrame + interval, now);
      double wait = nextFrame - seconds();
      if (wait > 0) SDL_Delay(Uint32(wait * 1000));
    }
  } else {
    exitCode = 1;
  }
  terminate();
  closeWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return exitCode != 0 ? exitCode : Director::getInstance()->getEndCode();
}

void DesktopLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED: enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (View* view = Director::getInstance()->getView())
            view->setFrameSize(float(e.window.data1), float(e.window.data2));
          redraw();
          break;
        case SDL_WINDOWEVENT_EXPOSED: redraw(); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        injectTouch(TouchPhase::Began, Vec2(float(e.button.x), float(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) injectTouch(TouchPhase::Moved, Vec2(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        injectTouch(TouchPhase::Ended, Vec2(float(e.button.x), float(e.button.y)));
      }
      break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) injectKeyRelease(KEY_BACK);
      if (e.key.keysym.sym == SDLK_BACKSPACE) injectKeyRelease(KEY_BACKSPACE);
      break;
    default: break;
  }
}

// The next frame draws even if unchanged; while the director is stopped
// nothing draws, so an uncovered or resized window gets the last frame now.
void DesktopLoop::redraw() {
  if (!backend_) return;
  shown()->invalidate();
  Director* director = Director::getInstance();
  if (director->getView() && !director->isAnimating())
    shown()->present(director->getDisplayList(), *director->getView());
}

}  // namespace engine
