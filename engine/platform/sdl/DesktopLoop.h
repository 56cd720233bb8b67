#pragma once
// The loop with a real window (SDL): titled and sized from the director's
// view, the mouse as the one finger (left button down / moves while down /
// up), Escape and Backspace released as the back keys (KEY_BACK,
// KEY_BACKSPACE), minimise/restore as background/foreground, close as the
// end of the run. Frames are paced at the director's interval with sleeps,
// so an idle screen costs little CPU. A resized window keeps the design
// area fitted (show-all). A frame that draws exactly what the last one drew
// is not drawn again. The renderer is chosen once, as the window opens:
// SDL's GPU renderer when the machine has a GPU, else our software
// rasterizer, which redraws only what changed and never loads OpenGL (an
// OpenGL that is itself a CPU rasteriser counts as no GPU;
// SDL_RENDER_DRIVER overrides the choice, "software" meaning ours).
// Screenshots are always software-rendered, so they match headless ones.
#include <memory>

#include "engine/platform/MainLoop.h"
#include "engine/render/sdl/OffscreenRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class RenderBackend;
class UnchangedFrameFilter;

class DesktopLoop : public MainLoop {
 public:
  DesktopLoop();
  ~DesktopLoop() override;

  int run(Application& app) override;

  // Off (the default): each frame advances by the real time since the last.
  // On: by the director's interval, so a scripted window run repeats exactly.
  void setFixedTimeStep(bool fixed) { fixedTimeStep_ = fixed; }
  // The window while run() runs, else null.
  SDL_Window* getWindow() const { return window_; }
  // Whether frames are drawn with SDL's GPU renderer (else rasterised).
  bool usesGpuRenderer() const { return gpu_; }

 private:
  bool openWindow();
  void closeWindow();
  void handle(const SDL_Event& event);
  void redraw();
  // The director's backend: the GPU renderer behind its filter, or the rasterizer.
  RenderBackend* shown() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<UnchangedFrameFilter> unchanged_;  // in front of a GPU backend_
  OffscreenRenderer screenshots_;
  bool fixedTimeStep_ = false;
  bool gpu_ = false;
  bool mouseDown_ = false;
  bool closed_ = false;
};

}  // namespace engine
