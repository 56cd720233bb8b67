/*
 * Gives each test a clean launch environment: engine singletons, save store and host bridge are
 * reset before the test and torn down after it. A test starts `app` on `loop`, advances it with
 * frames(), presses buttons with tap() and reads the outcome from the scene name or the messages
 * the host recorded.
 */
#pragma once
// The real start-up, headless, on the built assets and a fresh store.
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
#include "engine/scene/EventDispatcher.h"
#include "host/DesktopHost.h"
#include "support/TempDir.h"

class StartUpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_TEST_DATA "/game/", DRUPELLE_ASSETS_DIR "/"});
    // The store lives in the temp directory, so no saved values carry over from an earlier test.
    engine::UserDefault::getInstance()->open(dir.file("UserDefault.sqlite"));
    engine::AudioEngine::setInstance(nullptr);
    DataHandle::resetForTests();
    HostBridge::resetForTests();
    HostBridge::setHost(&host);
  }
  void TearDown() override {
    // The loop finishes first, while the director, bridge, data and store it ran on are still in
    // place.
    loop.finish();
    engine::Director::getInstance()->reset();
    // The bridge was given the address of `host`, a member, so it is reset before the fixture is
    // destroyed.
    HostBridge::resetForTests();
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
  }

  // Frames as the headless binary runs them: decoding keeps pace.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::TextureCache::getInstance()->waitForPendingLoads();
      loop.advanceFrames(1);
    }
  }
  std::string sceneName() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getName() : "";
  }
  // A finger on the centre of the visible node of that name.
  bool tap(const std::string& name) {
    // Needs a running scene. Hidden nodes of the same name are passed over.
    engine::Node* node = engine::Director::getInstance()->getRunningScene()->findDescendant(
        [&](engine::Node* n) { return n->getName() == name && n->isVisibleInTree(); });
    if (!node) return false;
    engine::Size size = node->getContentSize();
    engine::Vec2 p = node->convertToWorldSpace({size.width / 2, size.height / 2});
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(p);
    events->dispatchTouchEnded(p);
    // True says only that a node was found and touched, not that it reacted.
    return true;
  }
  std::vector<std::string> messageNames() {
    std::vector<std::string> names;
    for (auto& m : host.getMessages()) names.push_back(m.name);
    return names;
  }

  // Members are destroyed in reverse order, so the loop and the app go before the host and the
  // temp directory.
  TempDir dir;
  DesktopHost host;
  AppDelegate app;
  engine::HeadlessLoop loop;
};
