#pragma once
// A screen with popups over it: a drawn 800 x 1280 scene, the game's
// layouts and pictures on the search path, a fresh DataHandle on a temp
// store with the test catalogue, a host that records messages and the
// audio request history cleared.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GemShopScreen.h"
#include "app/HostBridge.h"
#include "app/Popup.h"
#include "ccbnode/AddGemsNode.h"
#include "ccbnode/BuyGemsBox.h"
#include "ccbnode/BuyPropsLayer.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/EventDispatcher.h"
#include "game/app/RecordingHost.h"
#include "layer/LevelResultLayer.h"
#include "layer/OutOfMoveLayer.h"
#include "layer/PauseLayer.h"
#include "layer/PurchaseResult.h"
#include "support/RenderFixture.h"
#include "support/TempDir.h"

// The owner of popups: it records its owner-side buttons and removes a
// popup at the end of its "disappear".
class PopupOwner : public engine::Layer, public engine::SelectorResolver {
 public:
  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override {
    if (target != this) return {};
    return [this, name](engine::Ref*) { pressed.push_back(name); };
  }
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) override {
    if (target != this || name != "actionFinishCallback") return {};
    return [this](engine::Node* node) {
      finished.push_back(node);
      node->removeFromParent();
    };
  }

  std::vector<std::string> pressed;     // owner-side buttons, by selector
  std::vector<engine::Node*> finished;  // popups whose "disappear" ended here
};

// Plays the part of the play screen (or of the level map as a gem-shop host).
class OwnerScreen : public PopupOwner, public GemShopScreen {
 public:
  static engine::RefPtr<OwnerScreen> create(Kind kind = Kind::PlayScreen) {
    auto screen = engine::RefPtr<OwnerScreen>::adopt(new OwnerScreen(kind));
    screen->init();
    return screen;
  }

  void addBuyGemsNode() override { ++gemShopsOpened; }
  void purchaseGemsCallbck(bool success) override { purchaseResults.push_back(success); }

  int gemShopsOpened = 0;
  std::vector<bool> purchaseResults;

 private:
  explicit OwnerScreen(Kind kind) : GemShopScreen(kind) {}
};

class PopupFixture : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {DRUPELLE_TEST_DATA "/game/", DRUPELLE_SOURCE_DIR "/content/", DRUPELLE_ASSETS_DIR "/"});
    clock = std::make_shared<engine::FixedClock>(int64_t(1772625600));
    engine::Clock::set(clock);
    engine::UserDefault::getInstance()->open(store.file("UserDefault.sqlite"));
    DataHandle::resetForTests();
    DataHandle::getInstance();  // its catalogue lines are logged here, not inside a test
    HostBridge::resetForTests();
    HostBridge::setHost(&host);
    engine::AudioEngine::setInstance(nullptr);
    owner = OwnerScreen::create();
    scene->addChild(owner);
  }

  void TearDown() override {
    owner = nullptr;
    scene->removeAllChildren();
    HostBridge::resetForTests();
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    engine::Clock::set(nullptr);
    engine::AudioEngine::setInstance(nullptr);
    RenderFixture::TearDown();
  }

  static engine::LoaderRegistry popupLoaders() {
    engine::LoaderRegistry loaders;
    loaders.registerLoader("PauseLayer", PauseLayerLoader::loader());
    loaders.registerLoader("OutOfMoveLayer", OutOfMoveLayerLoader::loader());
    loaders.registerLoader("LevelResultLayer", LevelResultLayerLoader::loader());
    loaders.registerLoader("PurchaseResult", PurchaseResultLoader::loader());
    loaders.registerLoader("BuyPropsLayer", BuyPropsLayerLoader::loader());
    loaders.registerLoader("AddGemsNode", AddGemsNodeLoader::loader());
    loaders.registerLoader("BuyGemsBox", BuyGemsBoxLoader::loader());
    return loaders;
  }

  // Reads a popup with the owner screen as owner; `prepare` runs before it
  // is added, as the openers' init calls do.
  template <class T>
  T* open(const std::string& file, const std::function<void(T*)>& prepare = {}) {
    engine::RefPtr<engine::Node> node = popup::read(file, owner.get(), popupLoaders());
    auto* popup = dynamic_cast<T*>(node.get());
    if (!popup) return nullptr;
    if (prepare) prepare(popup);
    owner->addChild(node);
    frames(30);  // "appear" has run
    return popup;
  }

  static engine::Node* named(engine::Node* root, const std::string& name) {
    return root ? root->findDescendant([&](engine::Node* n) { return n->getName() == name; }) : nullptr;
  }

  // A finger on the centre of the node that `name` names, through the
  // touch dispatch, as a player would press it.
  void tap(engine::Node* root, const std::string& name) {
    engine::Node* node = named(root, name);
    ASSERT_NE(node, nullptr) << name;
    frames(1);
    const engine::Size& size = node->getContentSize();
    engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(centre);
    dispatcher->dispatchTouchEnded(centre);
  }

  static std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (const auto& e : engine::AudioEngine::getInstance()->getEffectRequests()) out.push_back(e.path);
    return out;
  }
  static int effectCount(const std::string& path) {
    int n = 0;
    for (const auto& e : effects()) n += e == path;
    return n;
  }

  // The text of the label that `name` names; "<none>" when there is none.
  static std::string text(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(named(root, name));
    return label ? label->getString() : "<none>";
  }

  // The scene shown after the next frame ("map" for the level map).
  static std::string sceneShown() {
    frames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? running->getName() : "";
  }

  static DataHandle* data() { return DataHandle::getInstance(); }
  static bool isShown(engine::Node* node) { return node && node->isVisibleInTree(); }

  TempDir store;
  std::shared_ptr<engine::FixedClock> clock;
  RecordingHost host;
  engine::RefPtr<OwnerScreen> owner;
};

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine
