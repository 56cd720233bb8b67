#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/PreloadList.h"
#include "engine/io/FileUtils.h"

namespace {

// Every picture, font and sound the game names must be there once built:
// the preload table, plus the list of paths the screens and pieces name.
class NamedAssets : public ::testing::Test {
 protected:
  void SetUp() override { engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_ASSETS_DIR "/"}); }
  void TearDown() override { engine::FileUtils::destroyInstance(); }

  static std::vector<std::string> missing(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (auto& p : paths)
      if (engine::FileUtils::getInstance()->fullPathForFilename(p).empty()) out.push_back(p);
    return out;
  }
};

TEST_F(NamedAssets, EveryPreloadPictureIsBuilt) {
  std::vector<std::string> paths(reloadRes.begin(), reloadRes.end());
  EXPECT_EQ(missing(paths), std::vector<std::string>{});
}

TEST_F(NamedAssets, EveryNamedPictureFontAndSoundResolves) {
  std::ifstream list(DRUPELLE_TEST_DATA "/content/named-assets.txt");
  ASSERT_TRUE(list);
  std::vector<std::string> paths;
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) paths.push_back(line);
  ASSERT_GT(paths.size(), 100u);
  EXPECT_EQ(missing(paths), std::vector<std::string>{});
}

}  // namespace
