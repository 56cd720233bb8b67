/*
 * Connects a concrete loop to the game and the director. A subclass calls launch(), asks
 * continueAfterFrameHook() before each frame and calls terminate() at the end. The application
 * pointer kept by launch() marks the run as live: while it is null, terminate() and the background
 * hooks do nothing. Injected input goes straight to the director's event dispatcher.
 */
#include "engine/platform/MainLoop.h"

#include "engine/base/Log.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

bool MainLoop::launch(Application& app) {
  app_ = &app;
  // Reset before the launch hook runs, so a quit() made inside that hook still ends the run.
  quitRequested_ = false;
  inBackground_ = false;
  if (!app.applicationDidFinishLaunching()) {
    logError("the application failed to launch");
    app_ = nullptr;
    return false;
  }
  Director* director = Director::getInstance();
  if (!director->getView()) director->setView(View::create(""));
  return true;
}

void MainLoop::terminate() {
  if (!app_) return;
  Application* app = app_;
  // Cleared before the hook is called, so a second or nested terminate() returns at once.
  app_ = nullptr;
  app->applicationWillTerminate();
}

bool MainLoop::continueAfterFrameHook() {
  auto ended = [this] { return quitRequested_ || Director::getInstance()->getEndCode() != 0; };
  if (ended()) return false;
  if (frameHook_ && !frameHook_()) return false;
  // Asked again because the hook itself may call quit() or end the director; that frame is then
  // skipped although the hook returned true.
  return !ended();
}

void MainLoop::injectTouch(TouchPhase phase, const Vec2& framePixel) {
  Director* director = Director::getInstance();
  const View* view = director->getView();
  // Without a view, frame pixels cannot be mapped to design space, so the touch is dropped.
  if (!view) return;
  Vec2 p = view->framePointToDesign(framePixel);
  EventDispatcher* events = director->getEventDispatcher();
  switch (phase) {
    case TouchPhase::Began: events->dispatchTouchBegan(p); break;
    case TouchPhase::Moved: events->dispatchTouchMoved(p); break;
    case TouchPhase::Ended: events->dispatchTouchEnded(p); break;
    case TouchPhase::Cancelled: events->dispatchTouchCancelled(p); break;
  }
}

void MainLoop::injectKeyRelease(int keyCode) {
  Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(keyCode);
}

void MainLoop::enterBackground() {
  if (inBackground_ || !app_) return;
  inBackground_ = true;
  app_->applicationDidEnterBackground();
}

void MainLoop::enterForeground() {
  if (!inBackground_ || !app_) return;
  inBackground_ = false;
  app_->applicationWillEnterForeground();
}

bool MainLoop::saveScreenshot(const std::string& path) {
  Director* director = Director::getInstance();
  if (!capture_ || !director->getView()) {
    logError("cannot save screenshot %s: this run has no renderer for screenshots", path.c_str());
    return false;
  }
  return capture_->saveScreenshot(path, director->getDisplayList(), *director->getView());
}

}  // namespace engine
