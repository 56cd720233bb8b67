/*
 * Pins the numbers behind the board's enums and checks the plain functions that translate between
 * them: map tile to candy, piece to goal, goal to picture, swipe direction to step, tool to
 * analytics name. The tests need no fixture and share no state, so they can run in any order. The
 * larger ones walk a table and stream the input into the failure message, which tells a failing
 * row from its neighbours.
 */
#include <gtest/gtest.h>

#include "node/GoalPictures.h"
#include "node/MapTileConversion.h"
#include "node/PieceGoals.h"
#include "node/SlideRules.h"
#include "node/ToolNames.h"

// Comparing with bare numbers catches an enumerator inserted in the middle: it would shift the
// ones after it while code that uses only the names still compiled.
TEST(BoardVocabulary, ValuesAreTheDataValues) {
  static_assert(sizeof(CandyType) == 4 && sizeof(MapType) == 4 && sizeof(GoalType) == 4, "32-bit data");
  EXPECT_EQ(CANDY_BRICK_HOLD, 15);
  EXPECT_EQ(MAP_ICE_1, 6);
  EXPECT_EQ(MAP_CANDY_6, 13);
  EXPECT_EQ(MAP_CANDY_1, 18);
  EXPECT_EQ(MAP_LIGHTNING_H, 25);
  EXPECT_EQ(MAP_BARFIX_2, 36);
  EXPECT_EQ(GOAL_JAM, 15);
  EXPECT_EQ(GOAL_LIGHTNING, 100);
  EXPECT_EQ(GOAL_COMBO_LIGHTNING_BOMB, 104);
  EXPECT_EQ(TOOL_COLOR, 5);
  EXPECT_EQ(REMOVE_DIRECT, 2);
  EXPECT_EQ(SLIDE_DOWN, 4);
}

TEST(BoardVocabulary, CandyTilesConvertWithTheirState) {
  struct Case {
    int tile;
    CandyType type;
    int dessertLayers;
    bool bubble;
    ComboMode mode;
  };
  // The colour handed in for tiles that fix none. Tiles 22 and 25 to 27 must give it back, while
  // 13 and 18 must ignore it and keep their own colour.
  const CandyType drawn = CANDY_4;
  // Candy tiles run against the candy numbers: 13 is CANDY_6 and 18 is CANDY_1. Dessert tiles
  // carry their layers, so 19 has one and 21 has three.
  const Case cases[] = {
      {12, CANDY_CAKE, 0, false, COMBO_NONE},
      {13, CANDY_6, 0, false, COMBO_NONE},
      {15, CANDY_4, 0, false, COMBO_NONE},
      {18, CANDY_1, 0, false, COMBO_NONE},
      {19, CANDY_DESSERT_1, 1, false, COMBO_NONE},
      {21, CANDY_DESSERT_3, 3, false, COMBO_NONE},
      {22, drawn, 0, true, COMBO_NONE},
      {25, drawn, 0, false, COMBO_LIGHTNING_H},
      {26, drawn, 0, false, COMBO_LIGHTNING_V},
      {27, drawn, 0, false, COMBO_BOMB},
      {28, CANDY_COLOR, 0, false, COMBO_NONE},
      {35, CANDY_BARFIX_1, 0, false, COMBO_NONE},
      {36, CANDY_BARFIX_2, 0, false, COMBO_NONE},
  };
  for (const auto& c : cases) {
    MapTileCandy candy = convertMapType(MapType(c.tile), drawn);
    EXPECT_EQ(candy.type, c.type) << c.tile;
    EXPECT_EQ(candy.dessertLayers, c.dessertLayers) << c.tile;
    EXPECT_EQ(candy.bubble, c.bubble) << c.tile;
    EXPECT_EQ(candy.comboMode, c.mode) << c.tile;
  }
  // Gaps between the candy tiles and numbers beyond them, such as 1000 and -1, must give no candy
  // even though a drawn colour is on offer.
  for (int tile : {0, 1, 5, 11, 23, 24, 29, 30, 31, 34, 37, 1000, -1})
    EXPECT_EQ(convertMapType(MapType(tile), drawn).type, CANDY_NONE) << tile;
}

TEST(BoardVocabulary, FixedTypeOfATile) {
  // Tile and candy add up to 19: tile 13 gives 6, tile 18 gives 1.
  for (int tile = 13; tile <= 18; ++tile) EXPECT_EQ(convertType(MapType(tile)), 19 - tile) << tile;
  EXPECT_EQ(convertType(MAP_BARFIX_1), CANDY_BARFIX_1);
  EXPECT_EQ(convertType(MAP_BARFIX_2), CANDY_BARFIX_2);
  // Stricter than convertMapType: cake (12), dessert (19) and colour candy (28) convert there, but
  // have no fixed type here.
  for (int tile : {0, 12, 19, 22, 25, 28, 37}) EXPECT_EQ(convertType(MapType(tile)), CANDY_NONE) << tile;
}

TEST(BoardVocabulary, GoalPictures) {
  // The small picture can't be derived from the large one by adding "_t", as the bomb and map
  // background rows show. Numbers without a goal, such as 16 and 99 in the gap between GOAL_JAM
  // and GOAL_LIGHTNING, give empty paths.
  const std::tuple<int, std::string, std::string> cases[] = {
      {GOAL_CANDY_1, "game/candy1.png", "game/candy1_t.png"},
      {GOAL_CANDY_6, "game/candy6.png", "game/candy6_t.png"},
      {GOAL_MAP_BG, "grid/map_bg1.png", "grid/map_bg_t.png"},
      {GOAL_JAM, "game/jam.png", "game/jam_t.png"},
      {GOAL_BOMB, "game/candy3_3.png", "game/bomb_t.png"},
      {GOAL_COMBO_LIGHTNING_BOMB, "game/combo2.png", "game/combo2_t.png"},
      {GOAL_NONE, "", ""},
      {16, "", ""},
      {99, "", ""},
  };
  for (const auto& [goal, large, small] : cases) {
    EXPECT_EQ(goalLargePicture(goal), large) << goal;
    EXPECT_EQ(goalSmallPicture(goal), small) << goal;
  }
}

TEST(BoardVocabulary, GoalOfAPiece) {
  // Plain candies and their goals share the numbers 1 to 6.
  for (int type = 1; type <= 6; ++type) EXPECT_EQ(goalOfCandyType(type), type);
  EXPECT_EQ(goalOfCandyType(CANDY_CAKE), GOAL_CAKE);
  EXPECT_EQ(goalOfCandyType(CANDY_DESSERT_2), GOAL_DESSERT);
  EXPECT_EQ(goalOfCandyType(CANDY_BARFIX_3), GOAL_BARFIX);
  for (int type : {0, 7, 12, 13, 15}) EXPECT_EQ(goalOfCandyType(type), GOAL_NONE) << type;
  EXPECT_EQ(goalOfElementType(MAP_ICE_3), GOAL_ICE);
  EXPECT_EQ(goalOfElementType(MAP_BRICK_1), GOAL_BRICK);
  EXPECT_EQ(goalOfElementType(MAP_ZHUZI_LEFT), GOAL_ZHUZI);
  // The cake box is no goal as an element; the cake goal comes from the candy type CANDY_CAKE.
  EXPECT_EQ(goalOfElementType(MAP_CAKE_BOX), GOAL_NONE);
  EXPECT_EQ(goalOfGridBgType(MAP_BG_2), GOAL_MAP_BG);
  EXPECT_EQ(goalOfGridBgType(MAP_JAM), GOAL_NONE);
}

TEST(BoardVocabulary, PieceSteps) {
  EXPECT_EQ(dessertAfterHit(CANDY_DESSERT_3), CANDY_DESSERT_2);
  EXPECT_EQ(dessertAfterHit(CANDY_DESSERT_1), CANDY_NONE);
  EXPECT_EQ(barfixAfterMerge(CANDY_BARFIX_1), CANDY_BARFIX_2);
  EXPECT_EQ(barfixAfterMerge(CANDY_BARFIX_3), CANDY_BARFIX_3);
  EXPECT_EQ(barfixAfterMerge(CANDY_2), CANDY_BARFIX_1);  // a merge onto a non-merge piece starts over
}

TEST(BoardVocabulary, OnlyTheFacingEdgesBlockASwipe) {
  struct Case {
    int direction, cellBar, neighbourBar;
    bool blocked;
  };
  // A swipe crosses one edge, which either cell can bar: going left, that is the cell's own left
  // side or the neighbour's right side. Bars on the far sides don't count, and neither SLIDE_NONE
  // nor an unknown direction such as 9 is ever blocked.
  const Case cases[] = {
      {SLIDE_LEFT, MAP_ZHUZI_LEFT, 0, true},
      {SLIDE_LEFT, 0, MAP_ZHUZI_RIGHT, true},
      {SLIDE_LEFT, MAP_ZHUZI_RIGHT, 0, false},
      {SLIDE_LEFT, 0, MAP_ZHUZI_LEFT, false},
      {SLIDE_RIGHT, MAP_ZHUZI_RIGHT, 0, true},
      {SLIDE_RIGHT, 0, MAP_ZHUZI_LEFT, true},
      {SLIDE_UP, MAP_ZHUZI_TOP, 0, true},
      {SLIDE_UP, 0, MAP_ZHUZI_BOTTOM, true},
      {SLIDE_UP, MAP_ZHUZI_BOTTOM, MAP_ZHUZI_TOP, false},
      {SLIDE_DOWN, MAP_ZHUZI_BOTTOM, 0, true},
      {SLIDE_DOWN, 0, MAP_ZHUZI_TOP, true},
      {SLIDE_NONE, MAP_ZHUZI_LEFT, MAP_ZHUZI_RIGHT, false},
      {9, MAP_ZHUZI_TOP, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isSlideBlocked(c.direction, c.cellBar, c.neighbourBar), c.blocked)
        << c.direction << " " << c.cellBar << " " << c.neighbourBar;
  // Rows count upwards, so a step up is +1; columns count to the right, so a step left is -1.
  EXPECT_EQ(slideStep(SLIDE_UP).row, 1);
  EXPECT_EQ(slideStep(SLIDE_LEFT).col, -1);
  EXPECT_EQ(slideStep(SLIDE_NONE).row, 0);
  EXPECT_EQ(slideStep(SLIDE_NONE).col, 0);
}

TEST(BoardVocabulary, ToolAnalyticsNames) {
  EXPECT_STREQ(toolAnalyticsName(TOOL_HAMMER), "ChuiZi");
  EXPECT_STREQ(toolAnalyticsName(TOOL_COLOR), "ColorCandy");
  // EXPECT_STREQ tells a null pointer from "", so no tool must still give a real, empty string.
  EXPECT_STREQ(toolAnalyticsName(TOOL_NONE), "");
}
