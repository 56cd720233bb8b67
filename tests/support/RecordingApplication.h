#pragma once
// An application that records which hooks the loop called, and behaves as
// the game does on background/foreground: it stops and restarts the
// director's frame loop.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

class RecordingApplication : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    if (onLaunch) onLaunch();
    return launchSucceeds;
  }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    engine::Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    engine::Director::getInstance()->startAnimation();
  }
  void applicationWillTerminate() override { calls.push_back("terminate"); }

  bool launchSucceeds = true;
  std::function<void()> onLaunch;
  std::vector<std::string> calls;
};
