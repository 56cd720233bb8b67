#include "engine/platform/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/web/WebGlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UnchangedFrameFilter.h"
#include "engine/scene/Director.h"

extern "C" {
// WebInput.js: listens on the canvas and the page, and reports here.
void drupelle_web_attach_input();
void drupelle_web_fit_canvas(int fixedWidth, int fixedHeight, int* width, int* height);
}

namespace engine {
namespace {

// The loop the page's events go to; one page, one game.
WebLoop* current = nullptr;

// A long stall (a tab in the background, a debugger) must not become one huge step.
constexpr double kLongestStep = 0.25;
// Fast-forward's share of an animation frame, in milliseconds: the page stays responsive.
constexpr double kFastForwardBudgetMs = 12;
// The decoding share of a frame: the page has one thread, and the loading
// screen's bar should move while its pictures are decoded.
constexpr double kDecodeSecondsPerFrame = 0.012;
// The page's key codes; the input glue reports the browser's back as Escape.
constexpr int kDomEscape = 27, kDomBackspace = 8;

bool createContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.premultipliedAlpha = false;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    logError("this browser offers no WebGL 2 context (%d)", int(context));
    return false;
  }
  emscripten_webgl_make_context_current(context);
  return true;
}

}  // namespace

WebLoop::WebLoop() = default;

Size WebLoop::fitCanvas(int fixedWidth, int fixedHeight) {
  int width = 0, height = 0;
  drupelle_web_fit_canvas(fixedWidth, fixedHeight, &width, &height);
  return Size(float(width), float(height));
}

WebLoop::~WebLoop() {
  if (current == this) current = nullptr;
  if (unchanged_ && Director::getInstance()->getRenderBackend() == unchanged_.get())
    Director::getInstance()->setRenderBackend(nullptr);
}

int WebLoop::run(Application& app) {
  TextureCache::getInstance()->decodeOnMainThread(true);
  if (!launch(app)) return 1;
  if (!createContext() || !makeRenderer()) return 1;
  // A phone may take the GPU back from a page in the background, and the
  // pictures on it with it; when it gives it back, the drawing starts anew.
  emscripten_set_webglcontextlost_callback("#canvas", this, true, [](int, const void*, void*) -> EM_BOOL {
    return true;  // the page wants its context back
  });
  emscripten_set_webglcontextrestored_callback("#canvas", this, true, [](int, const void*, void* loop) -> EM_BOOL {
    static_cast<WebLoop*>(loop)->makeRenderer();
    return true;
  });
  current = this;
  running_ = true;
  drupelle_web_attach_input();
  emscripten_request_animation_frame_loop(&WebLoop::onAnimationFrame, this);
  return 0;
}

bool WebLoop::makeRenderer() {
  Director* director = Director::getInstance();
  director->setRenderBackend(nullptr);
  setFrameCapture(nullptr);
  unchanged_.reset();
  renderer_ = std::make_unique<WebGlRenderer>();
  if (!renderer_->init()) return false;
  setFrameCapture(renderer_.get());
  unchanged_ = std::make_unique<UnchangedFrameFilter>(*renderer_);
  director->setRenderBackend(unchanged_.get());
  return true;
}

int WebLoop::onAnimationFrame(double time, void* loop) { return static_cast<WebLoop*>(loop)->tick(time) ? 1 : 0; }

bool WebLoop::tick(double now) {
  if (!running_) return false;
  double dt = last_ < 0 ? 0 : std::min((now - last_) / 1000, kLongestStep);
  last_ = now;
  if (isInBackground()) return true;
  if (!fixedTimeStep_) return frame(dt);
  const double interval = Director::getInstance()->getAnimationInterval();
  if (!fastForward_) return frame(interval);
  const double started = emscripten_get_now();
  do {
    if (!frame(interval)) return false;
  } while (emscripten_get_now() - started < kFastForwardBudgetMs);
  return true;
}

bool WebLoop::frame(double dt) {
  if (!continueAfterFrameHook()) {
    end(0);
    return false;
  }
  TextureCache::getInstance()->decodePending(kDecodeSecondsPerFrame);
  runFrame(dt);
  return true;
}

void WebLoop::end(int exitCode) {
  running_ = false;
  terminate();
  if (onEnd_) onEnd_(exitCode);
}

void WebLoop::pointer(TouchPhase phase, float x, float y) { injectTouch(phase, Vec2(x, y)); }

void WebLoop::keyReleased(int domKeyCode) {
  if (domKeyCode == kDomEscape) injectKeyRelease(KEY_BACK);
  if (domKeyCode == kDomBackspace) injectKeyRelease(KEY_BACKSPACE);
}

// Hidden is the phone's background: a player may never come back, so the
// settings are saved now.
void WebLoop::visibilityChanged(bool hidden) {
  if (hidden) {
    enterBackground();
    UserDefault::getInstance()->flush();
  } else {
    last_ = -1;  // the time away is no step
    enterForeground();
  }
}

void WebLoop::resized(int width, int height) {
  if (View* view = Director::getInstance()->getView()) view->setFrameSize(float(width), float(height));
  if (unchanged_) unchanged_->invalidate();
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void drupelle_web_pointer(int phase, float x, float y) {
  if (engine::current) engine::current->pointer(engine::TouchPhase(phase), x, y);
}

EMSCRIPTEN_KEEPALIVE void drupelle_web_key(int domKeyCode) {
  if (engine::current) engine::current->keyReleased(domKeyCode);
}

EMSCRIPTEN_KEEPALIVE void drupelle_web_visibility(int hidden) {
  if (engine::current) engine::current->visibilityChanged(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void drupelle_web_resize(int width, int height) {
  if (engine::current) engine::current->resized(width, height);
}
}
