#pragma once
// The real game, headless, as the binary runs it: the app's launch on the
// content paths a suite names (the built assets unless it says otherwise),
// a fresh store in a temp directory, a recording host, frames at 1/60 s
// with decoding keeping pace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/HostBridge.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/headless/HeadlessLoop.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"
#include "support/SceneTouch.h"
#include "support/TempDir.h"

class HeadlessGameFixture : public ::testing::Test {
 protected:
  virtual std::vector<std::string> contentPaths() const { return {DRUPELLE_ASSETS_DIR "/"}; }

  void SetUp() override {
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->setSearchPaths(contentPaths());
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::UserDefault::getInstance()->open(dir.file("UserDefault.sqlite"));
    engine::AudioEngine::setInstance(nullptr);
    DataHandle::resetForTests();
    HostBridge::resetForTests();
    HostBridge::setHost(&host);
  }
  void TearDown() override {
    loop.finish();
    engine::Director::getInstance()->reset();
    HostBridge::resetForTests();
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
  }

  static int endCode() { return engine::Director::getInstance()->getEndCode(); }
  // Frames until `n` have passed or the game asked the run to end, as the loop would stop then.
  void frames(int n) {
    for (int i = 0; i < n && endCode() == 0; ++i) {
      engine::TextureCache::getInstance()->waitForPendingLoads();
      loop.advanceFrames(1);
    }
  }
  static std::string sceneName() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getName() : "";
  }
  static bool tap(const std::string& name) { return tapVisibleNode(name); }

  TempDir dir;
  DesktopHost host;
  AppDelegate app;
  engine::HeadlessLoop loop;
};
