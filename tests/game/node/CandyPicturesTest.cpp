// Every type and special mode names a picture the game ships.
#include "node/CandyPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(CandyPictures, EveryTypeAndModeNamesAShippedPicture) {
  struct Case {
    CandyPictures::Kind kind;
    int type, mode;
    const char* path;
  } cases[] = {
      {CandyPictures::PLAIN, CANDY_3, COMBO_NONE, "game/candy3.png"},
      {CandyPictures::SPECIAL, CANDY_3, COMBO_BOMB, "game/candy3_3.png"},
      {CandyPictures::BLINK, CANDY_6, COMBO_LIGHTNING_H, "game/candy6_1_2.png"},
      // The bomb prop on a colour candy: it keeps its own look.
      {CandyPictures::SPECIAL, CANDY_COLOR, COMBO_BOMB, "game/candy7.png"},
      {CandyPictures::BLINK, CANDY_COLOR, COMBO_BOMB, "game/candy7.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CandyPictures::path(c.kind, c.type, c.mode), c.path);
    EXPECT_TRUE(std::filesystem::exists(std::string(DRUPELLE_ASSETS_DIR "/") + c.path)) << c.path;
  }
}

}  // namespace
