#pragma once
// Runs one scene at a time and drives each frame: actions, updates and
// timers, the pending scene switch, then the display list. A replaced
// scene leaves at the end of the frame's callbacks and is destroyed after
// the frame, never under a running callback.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scheduler;

// Draws a finished display list (SDL window, offscreen surface, or nothing).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void present(const DisplayList& list, const View& view) = 0;
  // The shown picture was lost (a window uncovered or resized): a backend
  // that draws only what changed draws the next frame whole.
  virtual void invalidate() {}
};

class Director {
 public:
  // Inline: every node's action, timer and listener call goes through it.
  static Director* getInstance() {
    // Lives for the whole process: nodes reach it from their destructors.
    static Director* instance = new Director();
    return instance;
  }

  // Tears everything down to a fresh director (tests, process exit).
  void reset();

  void setView(View* view) { view_ = view; }
  View* getView() const { return view_.get(); }
  // Design size of the view (the scene's size); 800 x 1280 before any view.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  // Background/foreground: a stopped director advances nothing.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // One frame. The platform loops call it; dt in seconds. Without a render
  // backend (headless runs) the frame builds no display list, since nothing
  // would read it, and only numbers the nodes in drawing order for touches;
  // getDisplayList() builds the list when asked.
  void mainLoop(float dt);
  // Builds the display list of the running scene and presents it.
  void drawScene();
  // The last frame's list, built now if that frame did not build it.
  const DisplayList& getDisplayList();
  void setRenderBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* getRenderBackend() const { return backend_; }
  uint64_t getTotalFrames() const { return totalFrames_; }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

  // Asks the platform loop to end the run after this frame with exit code
  // `code` (not 0): the game cannot go on. The first request stands.
  void end(int code) {
    if (endCode_ == 0) endCode_ = code;
  }
  // The exit code asked for; 0 while the run goes on.
  int getEndCode() const { return endCode_; }

  // Runs `fn` on the main thread at the start of the next frame. Safe to
  // call from any thread (worker completions use it).
  void performInMainThread(std::function<void()> fn);

 private:
  Director();
  void switchToNextScene();
  void runPendingMainThreadWork();
  void buildDisplayList();

  RefPtr<View> view_;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  std::vector<RefPtr<Scene>> retired_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  DisplayList displayList_;
  bool listStale_ = false;  // the last frame built no list
  RenderBackend* backend_ = nullptr;
  double interval_ = 1.0 / 60;
  bool displayStats_ = false;
  bool animating_ = true;
  uint64_t totalFrames_ = 0;
  int endCode_ = 0;
  struct MainThreadQueue;
  std::unique_ptr<MainThreadQueue> mainThreadQueue_;
};

}  // namespace engine
