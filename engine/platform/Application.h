#pragma once
// The game's side of the main loop: the hooks a loop calls, in this order —
// launched once, then any number of background/foreground pairs, then
// terminate once when the loop ends on its own (window closed, script done).
namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  // Sets up the view (if the loop has none yet) and runs the first scene.
  // false ends the run with exit code 1.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // Last chance to flush settings; the director still exists.
  virtual void applicationWillTerminate() {}
};

}  // namespace engine
