#pragma once
// The level map as the game builds it, on the built assets and the test
// catalogue (levels 1 - 3), with a fresh store, a fixed clock and seed, and
// a recording host. Touches go through the event dispatcher in design
// coordinates (no view: 800 x 1280, fit factor 1).
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRandom.h"
#include "app/GameScenes.h"
#include "app/HostBridge.h"
#include "app/PopupTag.h"
#include "automation/StateJson.h"
#include "ccbnode/MapDelegate.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/KeyCode.h"
#include "engine/scene/EventDispatcher.h"
#include "host/DesktopHost.h"
#include "layer/GameLevelLayer.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

class LevelMapFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    clock = std::make_shared<engine::FixedClock>(1767000000);
    engine::Clock::set(clock);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({overlay.path(), DRUPELLE_TEST_DATA "/game/", DRUPELLE_ASSETS_DIR "/"});
    files->setWritablePath(writable.path());
    engine::UserDefault::getInstance()->open(overlay.file("UserDefault.sqlite"));
    DataHandle::resetForTests();
    HostBridge::resetForTests();
    HostBridge::setHost(&host);
    engine::AudioEngine::setInstance(nullptr);
    setFixedRandomSeed(5);
  }

  void TearDown() override {
    EngineFixture::TearDown();
    HostBridge::resetForTests();
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::Clock::set(nullptr);
    clearFixedRandomSeed();
  }

  DataHandle* data() { return DataHandle::getInstance(); }

  // A player who has opened levels 1 .. furthest, is not new and has taken
  // today's daily reward, so that its popup stays away; with
  // `propsAnnounced` the props those levels bring are unlocked already.
  void progress(int furthest, int current, bool propsAnnounced = true) {
    for (int level = 1; level <= furthest; ++level) {
      data()->levelStoreData[level].isUnlocked = true;
      int prop = data()->getLevelInfo(level).unlockProps;
      if (propsAnnounced && prop > TOOL_NONE) data()->toolUnlockInfo[ToolType(prop)] = true;
    }
    data()->setMaxLevelId(furthest);
    data()->setLevelInd(current);
    data()->setUserStatus(false);
    data()->dailyRewardInfo[1] = clock->now();
  }

  // Lives with the refill clock started now, as spending them leaves it.
  void setLives(int lives) {
    data()->storeInfo[STORE_LIFE] = lives;
    data()->storeInfo[STORE_LIFE_TIME] = clock->now();
    data()->storeInfo[STORE_LIFE_COUNTDOWN] = lives < DataHandle::kMostLives ? DataHandle::kLifeInterval : 0;
  }

  // Popup layouts that cannot be read, in place of the game's.
  void provideBrokenPopups(const std::vector<std::string>& files) {
    for (auto& file : files) overlay.write(file, "not a layout");
  }
  void forgetOverlay(const std::string& file) { std::filesystem::remove(overlay.file(file)); }

  GameLevelLayer* openMap() { return show(GameLevelScene::createScene()); }
  GameLevelLayer* openMap(int level, bool openStartPanel) {
    return show(GameLevelScene::createScene(level, openStartPanel));
  }

  MapDelegate* strip() { return MapDelegate::getInstance(); }

  static std::vector<std::string> popups() {
    std::vector<std::string> names;
    for (auto& name : popupsStateJson()) names.push_back(name.get<std::string>());
    return names;
  }
  static bool isOpen(const std::string& popup) {
    for (auto& name : popups())
      if (name == popup) return true;
    return false;
  }
  // The open popup of that name; its user object runs its timelines.
  static engine::Node* popupNode(const std::string& popup) {
    return engine::Director::getInstance()->getRunningScene()->findDescendant([&](engine::Node* node) {
      auto* tag = dynamic_cast<PopupTag*>(node);
      return tag && tag->popupName() == popup;
    });
  }
  static void runTimeline(engine::Node* node, const std::string& name) {
    auto* timelines = node ? dynamic_cast<engine::TimelineManager*>(node->getUserObject()) : nullptr;
    ASSERT_NE(timelines, nullptr);
    timelines->runTimeline(name);
  }
  static std::string sceneName() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getName() : "";
  }
  static int effectCount(const std::string& path) {
    int n = 0;
    for (auto& e : engine::AudioEngine::getInstance()->getEffectRequests()) n += e.path == path;
    return n;
  }

  // The front-most visible node of that name in the running scene.
  static engine::Node* find(const std::string& name) {
    engine::Node* best = nullptr;
    engine::Director::getInstance()->getRunningScene()->findDescendant([&](engine::Node* node) {
      if (node->getName() == name && node->isVisibleInTree() && (!best || node->getDrawOrder() > best->getDrawOrder()))
        best = node;
      return false;
    });
    return best;
  }
  static engine::Vec2 centreOf(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
  }

  // A touch that goes down at `from`, passes through `steps` and lifts.
  static void touch(const engine::Vec2& from, const std::vector<engine::Vec2>& steps = {}) {
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(from);
    engine::Vec2 last = from;
    for (auto& p : steps) events->dispatchTouchMoved(last = p);
    events->dispatchTouchEnded(last);
  }
  // Taps the named button and lets its press play out.
  void tap(const std::string& name) {
    engine::Node* node = find(name);
    ASSERT_NE(node, nullptr) << name;
    touch(centreOf(node));
    frames(30);
  }
  void back() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(engine::KEY_BACK);
    frames(30);
  }

  TempDir overlay, writable;
  DesktopHost host;
  std::shared_ptr<engine::FixedClock> clock;

 private:
  GameLevelLayer* show(engine::RefPtr<engine::Scene> mapScene) {
    engine::Director::getInstance()->replaceScene(mapScene);
    frames(2);
    return GameLevelLayer::getInstance();
  }
};
