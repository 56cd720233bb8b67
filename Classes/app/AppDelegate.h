#pragma once
// The game's answers to the platform's application hooks.
#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
 public:
  // Fits the design area to the frame and shows the loading scene.
  bool applicationDidFinishLaunching() override;
  // The frame loop stops in the background; nothing is saved then, since
  // every change was flushed when it was made.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void applicationWillTerminate() override;
};
