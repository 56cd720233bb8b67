// The designer's loop on a copy of the content: a generated map marked
// hand-made and changed is kept as it is, its level's catalogue entry counts
// what the map now holds, and the check holds it to the level rules instead
// of to its recipe.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ContentFolder.h"
#include "MapFile.h"
#include "TmxWriter.h"
#include "support/TempDir.h"

using namespace levelgen;

namespace {

constexpr int kLevel = 19;  // bricks and single ice, both goals counted from the map

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The level's map as Tiled would save it after an edit, marked or not.
std::string edited(const LevelMap& map, bool handMade) {
  CookedLevel level;
  level.number = kLevel;
  level.map = map;
  std::string text = writeTmx(level);
  if (handMade) text.replace(text.find("value=\"false\""), 13, "value=\"true\"");
  return text;
}

int iceGoalCount(const Levels& levels) {
  const LevelInfo& info = levels.cooked[size_t(kLevel - 1)].info;
  for (int slot = 1; slot <= 4; ++slot)
    if (info.taskType(slot) == GOAL_ICE) return info.taskCount(slot);
  return 0;
}

}  // namespace

TEST(HandMadeMaps, AreKeptCountedAndHeldToTheLevelRules) {
  TempDir content;
  std::filesystem::copy(DRUPELLE_SOURCE_DIR "/content/MissionData", content.file("MissionData"),
                        std::filesystem::copy_options::recursive);
  testing::internal::CaptureStdout();
  ASSERT_EQ(writeAll(content.path()), 0);
  const std::filesystem::path file = mapPath(content.path(), kLevel);
  LevelMap map = layersOf(*readMapFile(file));
  const int recipeIce = iceGoalCount(cookAll(content.path()));

  auto thawOne = [&] {
    for (auto& row : map.obstacle)
      for (int& tile : row)
        if (tile == MAP_ICE_1) return tile = 0, true;
    return false;
  };
  ASSERT_TRUE(thawOne());
  const std::string handMade = edited(map, true);
  std::ofstream(file, std::ios::binary) << handMade;
  ASSERT_EQ(writeAll(content.path()), 0);
  EXPECT_EQ(readText(file), handMade);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("kept hand-made"), std::string::npos);
  const Levels levels = cookAll(content.path());
  EXPECT_TRUE(levels.handMade.count(kLevel));
  EXPECT_EQ(iceGoalCount(levels), recipeIce - 1);
  EXPECT_EQ(checkAll(content.path()), 0);
  EXPECT_EQ(lintAll(content.path()), 0);

  // A candy under a brick breaks a rule; the check names the map and the cell.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (map.element[size_t(r)][size_t(c)] != 0) map.candy[size_t(r)][size_t(c)] = MAP_CANDY_1;
  std::ofstream(file, std::ios::binary) << edited(map, true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(checkAll(content.path()), 1);
  const std::string faults = testing::internal::GetCapturedStderr();
  EXPECT_NE(faults.find(file.string() + ": cell ("), std::string::npos) << faults;
  EXPECT_NE(faults.find("a brick hides the candy"), std::string::npos) << faults;

  // Unmarked, the map is the recipe's again, and no longer what it makes.
  std::ofstream(file, std::ios::binary) << edited(map, false);
  testing::internal::CaptureStderr();
  EXPECT_EQ(checkAll(content.path()), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("MissionData/level_19.tmx differs from its recipe"),
            std::string::npos);
}
