// The map's layouts give the code every member, button and picture it
// needs, and put the level buttons where the map pictures draw the path.
#include <fstream>
#include <sstream>

#include "game/levelmap/LevelMapFixture.h"
#include "support/LogCapture.h"

namespace {

// Opens the real map with a player on level 1 and inspects the built node tree. One test opens the
// start panel, life shop and settings over the map, then looks up names across the whole running
// scene. The other compares the strip's button positions with a text list kept among the assets.
class MapLayouts : public LevelMapFixture {};

TEST_F(MapLayouts, ReadWithoutFaultAndNameEverythingTheCodeUses) {
  progress(1, 1);
  // Capturing starts before the map opens, so errors logged while its layouts load count as well.
  LogCapture log;
  GameLevelLayer* map = openMap();
  map->addStartLevelNode(1);
  map->addBuyLifeNode();
  map->showSettingLayer();
  frames(30);
  std::vector<std::string> faults;
  // Errors that mention MissionData are passed over. The rest are collected, so a failure prints
  // the offending lines.
  for (auto& line : log.errors)
    if (line.find("MissionData") == std::string::npos) faults.push_back(line);
  EXPECT_EQ(faults, std::vector<std::string>{});

  const char* names[] = {// screen and top bar
                         "m_MapScrollView", "m_TitleHud", "m_SettingBtn", "mSpin", "touchSettingBtn", "redHeart",
                         "blackHeart", "lifeNum", "leftTime", "gemsNum", "buyLife", "buyGems",
                         // start panel
                         "s_LevelId", "mGoalsNode1", "mGoalsNode2", "mGoalsNode3", "mGoalsNode4", "s_GoldSp1",
                         "s_GoldSp2", "s_GoldSp3", "s_GoldSp4", "s_AimNum1", "s_AimNum2", "s_AimNum3", "s_AimNum4",
                         "s_StarLight1", "s_StarLight2", "s_StarLight3", "s_PlayLevel", "s_CloseStartLevel",
                         // life shop
                         "LifeRedCount", "LifeLeftTime", "mOneCostGems", "mFullCostGems", "mHeatParticle", "buyLifeOne",
                         "buyLifeFull", "closeLifeNode",
                         // settings
                         "pOpenBgMusicBtn", "pCloseBgMusicBtn", "pOpenSoundBtn", "pCloseSoundBtn", "touchBgMusicBtn",
                         "touchSoundBtn", "touchRankBtn", "touchExitBtn"};
  auto* running = engine::Director::getInstance()->getRunningScene();
  // Matches on the name alone, unlike find(), which wants a visible node. Both halves of a switch
  // such as pOpenSoundBtn and pCloseSoundBtn are therefore found, though one is hidden.
  for (const char* name : names)
    EXPECT_NE(running->findDescendant([name](engine::Node* n) { return n->getName() == name; }), nullptr) << name;
  ASSERT_NE(strip()->getRole(), nullptr);
  for (int level = 1; level <= DataHandle::kLevelCount; ++level)
    EXPECT_NE(strip()->getLevelButton(level), nullptr) << level;
}

TEST_F(MapLayouts, LevelButtonsSitOnTheSpotsTheMapPicturesDraw) {
  progress(1, 1);
  openMap();
  std::ifstream spots(DRUPELLE_ASSETS_DIR "/artgen-map-levels.txt");
  ASSERT_TRUE(spots);
  int checked = 0;
  for (std::string line; std::getline(spots, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0;
    float x = 0, y = 0;
    fields >> level >> x >> y;
    EXPECT_EQ(strip()->getLevelBtnPos(level), engine::Vec2(x, y)) << "level " << level;
    ++checked;
  }
  // Without this count a list that is empty or lacks some levels would pass.
  EXPECT_EQ(checked, DataHandle::kLevelCount);
}

}  // namespace
