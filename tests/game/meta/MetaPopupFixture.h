#pragma once
// The level map's popups over a stand-in map: the popup fixture's scene,
// data, host and audio, with a map screen that removes its popups at the
// end of "disappear" and counts what the popups ask of it, the lucky-spin
// cat registered, and a fixed random seed.
#include <string>
#include <vector>

#include "app/GameRandom.h"
#include "app/LevelMapScreen.h"
#include "engine/io/TimelineManager.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "game/popups/PopupFixture.h"

// Plays the part of the level map.
class MapScreen : public PopupOwner, public LevelMapScreen {
 public:
  static engine::RefPtr<MapScreen> create() {
    auto screen = engine::RefPtr<MapScreen>::adopt(new MapScreen());
    screen->init();
    return screen;
  }

  void addBuyGemsNode() override { ++gemShopsOpened; }
  void purchaseGemsCallbck(bool) override {}
  void updateTitleHud() override { gemsShown.push_back(int(DataHandle::getInstance()->storeInfo[STORE_GEMS])); }

  int gemShopsOpened = 0;
  std::vector<int> gemsShown;  // the gems at each refresh of the top bar
};

class MetaPopupFixture : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "armature/cat_choujiang2/cat_choujiang2.ExportJson");
    setFixedRandomSeed(11);
    seedRandomFromTime();
    map = MapScreen::create();
    scene->addChild(map);
  }

  void TearDown() override {
    map = nullptr;
    clearFixedRandomSeed();
    engine::ArmatureDataManager::destroyInstance();
    PopupFixture::TearDown();
  }

  // Lets `seconds` of game time pass.
  static void wait(float seconds) { frames(int(seconds * 60 + 0.5f)); }

  // The timeline a node's own layout document is running ("" when none).
  static std::string runningTimeline(engine::Node* node) {
    auto* timelines = node ? dynamic_cast<engine::TimelineManager*>(node->getUserObject()) : nullptr;
    return timelines ? timelines->getRunningSequenceName() : "";
  }

  static int tools(ToolType tool) { return data()->toolCountInfo[tool]; }

  engine::RefPtr<MapScreen> map;
};
