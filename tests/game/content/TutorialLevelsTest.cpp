// The maps under the guided first moves: each scripted swap makes the line
// its hint text promises, and each scripted prop touch lands on a piece that
// prop can take, with the prop already handed out.
#include "game/content/LevelContent.h"
#include "node/MapTileConversion.h"

using TutorialLevels = ContentFixture;

namespace {

using Types = std::array<std::array<int, 9>, 9>;

// The opening types the map fixes; 0 where the game draws.
Types fixedTypes(const LevelBoard& b) {
  Types types{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) types[size_t(r)][size_t(c)] = convertType(MapType(b.candy[size_t(r)][size_t(c)]));
  return types;
}

// Length of the run of equal types through (row, col) along (dr, dc).
int run(const Types& t, int row, int col, int dr, int dc) {
  const int type = t[size_t(row)][size_t(col)];
  if (type == 0) return 0;
  int n = 1;
  for (int sign : {-1, 1})
    for (int r = row + sign * dr, c = col + sign * dc;
         r >= 0 && r < 9 && c >= 0 && c < 9 && t[size_t(r)][size_t(c)] == type; r += sign * dr, c += sign * dc)
      ++n;
  return n;
}

// A piece every prop acts on: a plain or special candy, also one in a bubble.
bool takesAnyProp(const LevelBoard& b, int row, int col) {
  const int tile = b.candy[size_t(row)][size_t(col)];
  const bool candyTile = tile == 0 || (tile >= MAP_CANDY_6 && tile <= MAP_CANDY_1) || tile == MAP_BUBBLE ||
                         (tile >= MAP_LIGHTNING_H && tile <= MAP_COLOR);
  return b.onBoard(row, col) && candyTile && b.element[size_t(row)][size_t(col)] == 0 &&
         b.obstacle[size_t(row)][size_t(col)] == 0;
}

struct GuidedSwap {
  int level;
  int row, col, direction;  // the tutorial's cell and direction: 0 left, 1 right, 2 up, 3 down
  int lineRow, lineCol;     // where the promised line forms
  int rowRun, colRun;       // its length along the row and along the column there
};

}  // namespace

TEST_F(TutorialLevels, GuidedSwapsMakeTheLineTheirHintPromises) {
  const GuidedSwap swaps[] = {
      {1, 1, 2, 2, 2, 2, 1, 3},  // "Match 3": a column of three
      {2, 3, 3, 2, 3, 3, 4, 1},  // "Match 4": a row of four, which leaves a line special
      {3, 6, 4, 3, 5, 4, 3, 3},  // "an L shape": three and three sharing the corner, a bomb
      {4, 4, 5, 0, 4, 4, 1, 5},  // "Match 5": five in a column, a colour candy
  };
  const auto boards = allBoards();
  for (const GuidedSwap& s : swaps) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    const LevelBoard& b = boards[size_t(s.level)];
    Types t = fixedTypes(b);
    // The opening is fixed in full, so the line does not depend on the draw.
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        EXPECT_TRUE(!b.onBoard(r, c) || isPlainColor(t[size_t(r)][size_t(c)])) << "cell " << r << "," << c;
    const int dr[] = {0, 0, 1, -1}, dc[] = {-1, 1, 0, 0};
    const int otherRow = s.row + dr[s.direction], otherCol = s.col + dc[s.direction];
    ASSERT_TRUE(b.onBoard(s.row, s.col) && b.onBoard(otherRow, otherCol));
    std::swap(t[size_t(s.row)][size_t(s.col)], t[size_t(otherRow)][size_t(otherCol)]);
    EXPECT_EQ(run(t, s.lineRow, s.lineCol, 0, 1), s.rowRun);
    EXPECT_EQ(run(t, s.lineRow, s.lineCol, 1, 0), s.colRun);
    // The candy that moves the other way makes nothing of its own.
    const bool lineAtFirst = s.lineRow == s.row && s.lineCol == s.col;
    const int idleRow = lineAtFirst ? otherRow : s.row, idleCol = lineAtFirst ? otherCol : s.col;
    EXPECT_LT(run(t, idleRow, idleCol, 0, 1), 3);
    EXPECT_LT(run(t, idleRow, idleCol, 1, 0), 3);
  }
}

TEST_F(TutorialLevels, EveryCellAPropStepLightsUpTakesTheProp) {
  const auto boards = allBoards();
  struct Step {
    int level;
    std::vector<std::pair<int, int>> cells;  // empty: every cell whose piece can fall
  };
  std::vector<std::pair<int, int>> column3, row6;
  for (int r = 0; r < 9; ++r) column3.push_back({r, 3});
  for (int c = 0; c <= 6; ++c) row6.push_back({6, c});
  const Step steps[] = {{5, {{4, 3}}}, {7, column3}, {9, row6}, {11, {}}, {13, {}}};
  for (const Step& s : steps) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    const LevelBoard& b = boards[size_t(s.level)];
    // Merge pieces drawn into the opening would refuse every prop but the hammer.
    EXPECT_FALSE(data()->isTarget(s.level, GOAL_BARFIX));
    std::vector<std::pair<int, int>> cells = s.cells;
    if (cells.empty()) {
      for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
          if (b.onBoard(r, c) && b.element[size_t(r)][size_t(c)] == 0) cells.push_back({r, c});
    }
    for (const auto& [r, c] : cells) EXPECT_TRUE(takesAnyProp(b, r, c)) << "cell " << r << "," << c;
  }
}

// The hammer's cell holds up a candy that completes a row as it falls in.
TEST_F(TutorialLevels, TheHammerLetsACandyFallIntoALine) {
  const LevelBoard b = allBoards()[5];
  Types t = fixedTypes(b);
  for (int r = 4; r < 8; ++r) t[size_t(r)][3] = t[size_t(r + 1)][3];
  t[8][3] = 0;
  EXPECT_EQ(run(t, 4, 3, 0, 1), 3);
}

TEST_F(TutorialLevels, EachPropIsHandedOutByTheLevelThatTeachesIt) {
  const std::pair<int, ToolType> lessons[] = {
      {5, TOOL_HAMMER}, {7, TOOL_COLUMN}, {9, TOOL_ROW}, {11, TOOL_BOMB}, {13, TOOL_COLOR}};
  for (const auto& [level, tool] : lessons) {
    bool given = false;
    for (int l = 1; l <= level; ++l) given = given || (info(l).unlockProps == tool && info(l).unlockPropsNum >= 1);
    EXPECT_TRUE(given) << "prop " << tool << " by level " << level;
  }
}
