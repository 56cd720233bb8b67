// Building a level's board from its map.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "support/LogCapture.h"

namespace {

// Writes maps as text, lets the layer build them and inspects the result directly, with the turn
// loop stopped unless a test starts it. Some tests look at the pieces, lists and positions of a
// good board, others at how a missing, broken or odd map is reported and what is built in spite of
// it. A test that builds several boards takes the old layer off the scene before the next, and
// captures the log before the build whose errors it counts.
class BoardConstructionTest : public BoardFixture {
 protected:
  // Counts lines, not occurrences: a line holding the text twice counts once.
  static int linesNaming(const LogCapture& log, const std::string& text) {
    return int(std::count_if(log.errors.begin(), log.errors.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
};

// Tries the three windows of three that contain the cell, along the row and then the column. For
// column 4 these are 2-4, 3-5 and 4-6. Windows over the edge drop out because getCandyByRowCol
// gives null there.
bool hasLineOfThree(GamePlayLayer* layer, int row, int col) {
  for (auto [dr, dc] : {BoardPos(0, 1), BoardPos(1, 0)}) {
    for (int start = -2; start <= 0; ++start) {
      Candy* first = layer->getCandyByRowCol(row + start * dr, col + start * dc);
      // Only the first piece needs this test, since the other two must have its type.
      if (!first || !first->isCandy()) continue;
      bool line = true;
      for (int k = 1; k < 3 && line; ++k) {
        Candy* next = layer->getCandyByRowCol(row + (start + k) * dr, col + (start + k) * dc);
        line = next && next->getCandyType() == first->getCandyType();
      }
      if (line) return true;
    }
  }
  return false;
}

TEST_F(BoardConstructionTest, EveryCellHoldsAPieceOfTheRightKind) {
  LevelSpec spec;
  spec.candy = {".........", ".........", ".........", ".........", ".........",
                ".........", ".........", ".........", "........."};
  // Strings run from row 8 down to row 0, so the hole in the fifth is cell (4, 4), and the last
  // leaves columns 0 to 7 of row 0 outside the board.
  spec.color = {"#########", "#########", "#########", "#########", "####.####",
                "#########", "#########", "#########", "........#"};
  spec.element = {".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", ".........", "2........"};
  spec.obstacle = {".........", ".........", ".........", ".........", ".........",
                   ".........", "...3.....", ".........", "........."};
  auto* play = start(spec);
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) ASSERT_NE(at(row, col), nullptr) << row << "," << col;
  EXPECT_EQ(typeAt(4, 4), CANDY_NONE) << "a hole holds a place holder";
  EXPECT_EQ(typeAt(0, 1), CANDY_NONE);
  EXPECT_EQ(typeAt(0, 0), CANDY_BRICK_HOLD) << "a brick wins over the hole";
  EXPECT_TRUE(at(0, 0)->getIsBrickHold());
  EXPECT_EQ(at(0, 0)->brickLayerCount, 2);
  EXPECT_TRUE(at(2, 3)->isCandy());
  EXPECT_TRUE(at(2, 3)->getIsIceLocked());
  EXPECT_EQ(at(2, 3)->iceLayerCount, 3);
  EXPECT_EQ(play->brickList.size(), 1u);
  EXPECT_EQ(play->iceList.size(), 1u);
  EXPECT_EQ(play->iceBgList.size(), 1u);
  // Columns 0 and 1 have their hole at the bottom, which leaves the value at the top row, 8.
  EXPECT_EQ(play->dropRow[0], 8);
  EXPECT_EQ(play->dropRow[8], 8);
  EXPECT_EQ(play->dropRow[1], 8);
  EXPECT_EQ(at(5, 6)->getPosition(), cellCentre(5, 6));
  // Cells outside the grid give null; hasLineOfThree depends on it.
  EXPECT_EQ(play->getCandyByRowCol(-1, 0), nullptr);
  EXPECT_EQ(play->getCandyByRowCol(9, 0), nullptr);
  EXPECT_EQ(play->getCandyByRowCol(0, 9), nullptr);
}

TEST_F(BoardConstructionTest, TheInitialFillMakesNoLineWithADrawnCandy) {
  // Fixed pairs to the right and above, and fixed candies on both sides.
  LevelSpec spec;
  // Three colours leave few choices for a cell, so a fill that ignored its neighbours would soon
  // make a line.
  spec.candys = "1,2,3";
  spec.candy = {"..11.....", "..2......", "..2......", "1.1......", ".........",
                ".33.3....", ".........", "...2.....", "...2....."};
  for (long seed = 1; seed <= 25; ++seed) {
    // Set before start(), which draws the candies and does not seed again itself.
    setFixedRandomSeed(seed);
    auto* play = start(spec);
    // Looks at the drawn cells, marked '.', since fixed candies are the map's business. String 0
    // is row 8, hence the 8 - row.
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col)
        if (spec.candy[size_t(8 - row)][size_t(col)] == '.') {
          ASSERT_FALSE(hasLineOfThree(play, row, col)) << "seed " << seed << " cell " << row << "," << col;
        }
    layer->removeFromParent();
  }
}

TEST_F(BoardConstructionTest, UsedCellsAreCentredWhereTheFullSquareWas) {
  LevelSpec spec;
  spec.candy = quietBoard();
  auto* full = start(spec);
  // Copied, because `full` is no longer kept alive once the next start() replaces the layer.
  const engine::Vec2 centre = full->boardNode->getPosition();
  layer->removeFromParent();

  spec.color = std::vector<std::string>(9, "#######..");
  // Seven used columns leave two empty on the right. Half of that gap, 2 * 84 / 2 = 84, moves the
  // board right. With one empty column on either side, as below, nothing moves.
  EXPECT_EQ(start(spec)->boardNode->getPosition(), centre + engine::Vec2(84, 0));
  layer->removeFromParent();
  spec.color = std::vector<std::string>(9, ".#######.");
  EXPECT_EQ(start(spec)->boardNode->getPosition(), centre);
}

TEST_F(BoardConstructionTest, TheOutlineCoversTheBoardAtAnyFitFactor) {
  auto view = engine::View::create("board");
  view->setFrameSize(720, 1280);  // a fit factor of 0.9
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
  engine::Director::getInstance()->setView(view);
  LevelSpec spec;
  spec.candy = quietBoard();
  auto* play = start(spec);
  auto corner = [](engine::Node* node, float x, float y) { return node->convertToWorldSpace({x, y}); };
  // Opposite corners of the square, 9 * 84 = 756. One matching corner would show equal position
  // only; two show equal scale as well.
  for (auto [x, y] : {std::pair<float, float>{0, 0}, {756, 756}}) {
    engine::Vec2 board = corner(play->boardNode, x, y), outline = corner(play->borderLayer, x, y);
    EXPECT_NEAR(board.x, outline.x, 0.01);
    EXPECT_NEAR(board.y, outline.y, 0.01);
  }
}

TEST_F(BoardConstructionTest, AMissingOrBrokenMapIsOneErrorLineAndAnEmptyBoard) {
  LogCapture log;
  // The catalogue lists level 1 alone. startLevel() is called directly because start() would write
  // and open level 1.
  dir.write("data/MissionData.plist", catalogue(LevelSpec()));
  auto* missing = startLevel(159);  // beyond the game's levels, so no content has it
  EXPECT_EQ(missing->getCandyByRowCol(0, 0), nullptr);
  EXPECT_EQ(linesNaming(log, "MissionData/level_159.tmx"), 1);
  layer->removeFromParent();

  LevelSpec noCells;
  noCells.color = std::vector<std::string>(9, ".........");
  // Two kinds of broken: text that is not complete XML, and a sound map without a single board
  // cell.
  const std::string broken[] = {"<map width=\"9\"", tmx(noCells)};
  for (const std::string& map : broken) {
    // A new capture for each map, so its count starts from nothing.
    LogCapture one;
    dir.write("MissionData/level_159.tmx", map);
    auto* play = startLevel(159);
    EXPECT_EQ(play->getCandyByRowCol(0, 0), nullptr);
    // startLevel() has stopped the turn loop, so it must be started for the frames to mean
    // anything.
    play->scheduleUpdate();
    frames(5);  // the turn loop copes with a board that has nothing on it
    // Counted after the frames have run, so an error repeated on each pass of the loop would fail
    // here.
    EXPECT_EQ(linesNaming(one, "level_159.tmx"), 1) << map;
    layer->removeFromParent();
  }
}

// The top-left tile of a layer, in the map file: row 8, column 0 of the board.
std::string withFirstTile(std::string map, const std::string& layer, int id) {
  // Finds the named layer, then its data tag, then the first number after that tag closes, so
  // digits in the attributes are passed over. The whole number is replaced, however many digits it
  // has.
  size_t data = map.find("<data", map.find("<layer name=\"" + layer + "\""));
  size_t tile = map.find_first_of("0123456789", map.find('>', data));
  size_t end = map.find_first_not_of("0123456789", tile);
  return map.replace(tile, end - tile, std::to_string(id));
}

TEST_F(BoardConstructionTest, TilesALayerHasNoUseForAreLeftOutWithOneLinePerLayer) {
  LevelSpec spec;
  // Also writes the catalogue, which stays in place for the loop below; there just the map file is
  // rewritten.
  start(spec);
  const std::string plain = tmx(spec);
  layer->removeFromParent();
  struct Case {
    const char* layer;
    int id;
  };
  // A bar in the brick layer, a brick among the ice, a candy on the floor, ids past the tile set.
  const Case cases[] = {
      {"element", MAP_ZHUZI_TOP}, {"obstacle", MAP_BRICK_2}, {"bg", MAP_CANDY_1}, {"slide", 99}, {"box", 50}};
  for (const Case& c : cases) {
    LogCapture log;
    dir.write("MissionData/level_1.tmx", withFirstTile(plain, c.layer, c.id));
    auto* play = startLevel(1);
    EXPECT_EQ(linesNaming(log, std::string("layer \"") + c.layer + "\""), 1) << c.layer;
    // Together with the check above: one line names both the layer and the file, and no second
    // error about this map follows.
    EXPECT_EQ(linesNaming(log, "level_1.tmx"), 1) << c.layer;
    for (const auto& child : play->boardNode->getChildren())
      EXPECT_FALSE(dynamic_cast<Element*>(child.get()) || dynamic_cast<GridBg*>(child.get())) << c.layer;
    // The stray tile is left out, but its cell still gets a candy like any other.
    ASSERT_NE(at(8, 0), nullptr);
    EXPECT_TRUE(at(8, 0)->isCandy()) << c.layer;
    layer->removeFromParent();
  }
}

}  // namespace
