/*
 * Runs a frame in a fixed order: work posted from other threads, the scheduler (which also
 * advances the actions), the pending scene switch, then drawing or just numbering the nodes.
 * Scenes that were switched out are held in retired_ until the frame is over. The queue of posted
 * work is guarded by a mutex; the other state here has no lock and belongs to the main thread.
 */
#include "engine/scene/Director.h"

#include <mutex>

#include "engine/actions/ActionManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {

struct Director::MainThreadQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      mainThreadQueue_(std::make_unique<MainThreadQueue>()) {
  // The raw pointer stays good across reset(), which empties the action manager but keeps the
  // object.
  ActionManager* actions = actionManager_.get();
  scheduler_->addSystemUpdate([actions](float dt) { actions->update(dt); });
}

void Director::reset() {
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  running_.reset();
  next_.reset();
  retired_.clear();
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  scheduler_->update(0);  // sweeps the dead timers
  eventDispatcher_->removeAllEventListeners();
  {
    std::lock_guard<std::mutex> lock(mainThreadQueue_->mutex);
    mainThreadQueue_->work.clear();
  }
  displayList_.clear();
  listStale_ = false;
  view_.reset();
  backend_ = nullptr;
  interval_ = 1.0 / 60;
  animating_ = true;
  totalFrames_ = 0;
  endCode_ = 0;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(800, 1280); }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(scene);
    return;
  }
  running_ = scene;
  running_->onEnter();
  running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!running_) {
    runWithScene(scene);
    return;
  }
  // Just stored, so the last request in a frame wins: after replaceScene(A) and replaceScene(B), A
  // never enters.
  next_ = scene;
}

void Director::switchToNextScene() {
  RefPtr<Scene> old = running_;
  // running_ already names the new scene while the old one exits, so getRunningScene() called from
  // the old scene's onExit() returns the new one.
  running_ = next_;
  next_.reset();
  if (old) {
    old->onExit();
    old->cleanup();
    retired_.push_back(old);
  }
  running_->onEnter();
  running_->onEnterTransitionDidFinish();
}

void Director::performInMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mainThreadQueue_->mutex);
  mainThreadQueue_->work.push_back(std::move(fn));
}

void Director::runPendingMainThreadWork() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(mainThreadQueue_->mutex);
    // Swapped out under the lock but run without it, so a callback may call performInMainThread()
    // itself; what it posts waits for the next frame.
    work.swap(mainThreadQueue_->work);
  }
  for (auto& fn : work) fn();
}

void Director::mainLoop(float dt) {
  // While stopped, posted work stays queued and a pending scene switch waits too.
  if (!animating_) return;
  runPendingMainThreadWork();
  scheduler_->update(dt);
  if (next_) switchToNextScene();
  if (backend_) {
    drawScene();
  } else {
    displayList_.clear();
    // Lets getDisplayList() know it must build the list on demand.
    listStale_ = true;
    Node::resetDrawOrderCounter();
    if (running_) running_->assignDrawOrder();
  }
  ++totalFrames_;
  retired_.clear();
}

void Director::buildDisplayList() {
  displayList_.clear();
  Node::resetDrawOrderCounter();
  if (running_) running_->visit(displayList_, VisitState{});
  listStale_ = false;
}

void Director::drawScene() {
  buildDisplayList();
  if (backend_ && view_) backend_->present(displayList_, *view_);
}

const DisplayList& Director::getDisplayList() {
  if (listStale_) buildDisplayList();
  return displayList_;
}

}  // namespace engine
