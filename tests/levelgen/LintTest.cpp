// The level rules on small broken levels: a plain full board with a colour
// goal, and in each row one fault put in by hand, as a designer might in
// Tiled or a recipe might in the catalogue. Each fault is one line that names
// the file and where the fault lies.
#include "Lint.h"

#include <gtest/gtest.h>

#include <functional>

#include "TmxWriter.h"
#include "support/LogCapture.h"

using namespace levelgen;

namespace {

// The name each fault must begin with. The map is parsed from text in memory, under this name.
constexpr const char* kFile = "MissionData/level_7.tmx";

using Edit = std::function<void(LevelMap&, LevelInfo&)>;
using TextEdit = std::function<std::string(std::string)>;

// One row of the table. The edit changes the map and the level info before they are written out,
// and text then changes the written XML. Either may be empty, and an empty one is skipped.
struct Case {
  const char* name;
  Edit edit;
  TextEdit text;      // an edit of the written file, when the fault is in its frame
  const char* fault;  // a piece of the one line expected; null: the level keeps every rule
};

// GoogleTest finds this overload by argument type and prints a failing row by its name instead of
// as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Replaces the first match only. If the text is not found the test fails, so a change in what
// writeTmx writes cannot quietly turn a broken level back into a sound one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Rows count from the bottom of the board while Tiled's y counts from the top, so y is 8 - row:
// cell (3, 4) is Tiled x 4, y 5. The reference allows assignments to be chained.
int& tile(Layer& layer, int row, int col) { return layer[size_t(row)][size_t(col)]; }

// Slots run from 1 to 4. The table of pointers is built on each call because it points into the
// info passed in.
void goal(LevelInfo& info, int slot, GoalType type, int count) {
  int* const slots[4][2] = {{&info.taskType1, &info.taskCount1},
                            {&info.taskType2, &info.taskCount2},
                            {&info.taskType3, &info.taskCount3},
                            {&info.taskType4, &info.taskCount4}};
  *slots[slot - 1][0] = type;
  *slots[slot - 1][1] = count;
}

// Three fixed candies of one colour to the right of (4, 4), and two above it.
void fixedAround(LevelMap& m) {
  // Type 1 goes to (4, 5) and (4, 6), type 2 to (5, 4) and (6, 4). A candy drawn at (4, 4) would
  // complete a line of three with either pair, so both types are barred there.
  tile(m.candy, 4, 5) = tile(m.candy, 4, 6) = MAP_CANDY_1;
  tile(m.candy, 5, 4) = tile(m.candy, 6, 4) = MAP_CANDY_2;
}

// Each row spoils the sound level in one way and quotes a piece of the message it should bring.
// Rows with a null fault mark the near side of a rule: they come close to breaking it and must
// bring no message at all.
const Case kCases[] = {
    {"Sound", {}, {}, nullptr},

    // What the game reads.
    {"MapTooWide",
     {},
     [](std::string s) { return replaced(s, "width=\"9\" height=\"9\" tilew", "width=\"10\" height=\"9\" tilew"); },
     "map: is 10 x 9 tiles"},
    {"TilesTooSmall",
     {},
     [](std::string s) {
       // The searched text runs on into the next attribute, so it matches only a tag that has
       // these attributes in this order, and not just the first tile size in the file.
       return replaced(s, "tilewidth=\"84\" tileheight=\"84\" inf", "tilewidth=\"64\" tileheight=\"64\" inf");
     },
     "map: tiles are 64 x 64"},
    {"TileSetFromTwo",
     {},
     [](std::string s) { return replaced(s, "firstgid=\"1\"", "firstgid=\"2\""); },
     "tile set \"board\": starts at id 2"},
    {"SecondTileSet",
     {},
     [](std::string s) {
       // The layer tag that was matched is written back after the new tile set, so the layers stay
       // complete and only the number of tile sets is wrong.
       return replaced(s, " <layer id=\"1\"", " <tileset firstgid=\"37\" source=\"more.tsx\"/>\n <layer id=\"1\"");
     },
     "map: has 2 tile sets"},
    {"LayerMisnamed",
     {},
     [](std::string s) { return replaced(s, "name=\"obstacle\"", "name=\"ice\""); },
     "layer \"ice\": is not one the game reads"},
    {"LayerTwice",
     {},
     [](std::string s) { return replaced(s, "name=\"obstacle\"", "name=\"bg\""); },
     "layer \"bg\": comes twice"},
    {"LayerMissing",
     {},
     [](std::string s) { return replaced(s, "name=\"slide\"", "name=\"box\""); },
     "layer \"slide\": is missing"},

    // Where pieces lie.
    {"TileOfAnotherLayer",
     [](LevelMap& m, LevelInfo&) { tile(m.candy, 3, 4) = MAP_JAM; },
     {},
     "cell (3, 4) at Tiled x 4, y 5: layer \"candy\" holds tile 30, which does not belong in it"},
    {"UnusedId", [](LevelMap& m, LevelInfo&) { tile(m.bg, 0, 0) = 5; }, {}, "layer \"bg\" holds tile 5"},
    {"OffTheBoard",
     [](LevelMap& m, LevelInfo&) { tile(m.color, 0, 8) = 0, tile(m.obstacle, 0, 8) = MAP_ICE_2; },
     {},
     "cell (0, 8) at Tiled x 8, y 8: layer \"obstacle\" has tile 7 off the board"},
    {"CandyUnderBrick",
     [](LevelMap& m, LevelInfo&) { tile(m.element, 2, 2) = MAP_BRICK_1, tile(m.candy, 2, 2) = MAP_BOMB; },
     {},
     "cell (2, 2) at Tiled x 2, y 6: a brick hides the candy"},
    {"IceOnBrick",
     [](LevelMap& m, LevelInfo&) { tile(m.element, 2, 2) = MAP_BRICK_1, tile(m.obstacle, 2, 2) = MAP_ICE_1; },
     {},
     "ice lies on a brick"},
    {"BarOnTheRim",
     [](LevelMap& m, LevelInfo&) { tile(m.slide, 4, 0) = MAP_ZHUZI_LEFT; },
     {},
     "cell (4, 0) at Tiled x 0, y 4: the bar faces no board cell"},
    {"CakeWithoutBox",
     [](LevelMap& m, LevelInfo&) { tile(m.candy, 5, 1) = MAP_CAKE, tile(m.box, 6, 1) = MAP_CAKE_BOX; },
     {},
     "cell (5, 1) at Tiled x 1, y 3: the cake has no box below it"},
    {"FixedLine",
     [](LevelMap& m, LevelInfo&) { tile(m.candy, 0, 2) = tile(m.candy, 1, 2) = tile(m.candy, 2, 2) = MAP_CANDY_3; },
     {},
     "cell (0, 2) at Tiled x 2, y 8: three fixed candies of type 3 make a line upward"},

    // Where new pieces enter.
    {"NoEntries", [](LevelMap&, LevelInfo& i) { i.dropCols = ""; }, {}, "\"dropCols\": is empty"},
    {"EntryOffTheBoard",
     [](LevelMap& m, LevelInfo& i) {
       // Entry columns count from 1 and tiles from 0, so column 3 is row[2]. Clearing it in every
       // row leaves that entry without a single board cell.
       i.dropCols = "1,2,3";
       for (auto& row : m.color) row[2] = 0;
     },
     {},
     "\"dropCols\" column 3: has no board cell"},
    {"EntryPastTheEdge",
     [](LevelMap&, LevelInfo& i) { i.dropCols = "1,10"; },
     {},
     "\"dropCols\" column 10: has no board cell"},
    {"FrozenEntry",
     [](LevelMap& m, LevelInfo&) { tile(m.obstacle, 8, 3) = MAP_ICE_1; },
     {},
     "\"dropCols\" column 4: its entry cell (8, 3) at Tiled x 3, y 0 is frozen or bricked"},
    {"BubblesOutsideEntries",
     [](LevelMap&, LevelInfo& i) {
       // Column 2 is in both lists and is fine; only column 3 is missing from the entries.
       i.dropCols = "1,2";
       i.bubbleDropCols = "2,3";
     },
     {},
     "\"bubbleDropCols\" column 3: is not an entry column"},
    {"CakesWithoutBox",
     [](LevelMap& m, LevelInfo& i) {
       // Column 2 has its box at (0, 1), so column 5 is the only one at fault.
       i.cakeDropCols = "2,5";
       tile(m.box, 0, 1) = MAP_CAKE_BOX;
     },
     {},
     "\"cakeDropCols\" column 5: has no cake box"},

    // Whether each goal can be reached.
    {"IceBeyondTheMap",
     [](LevelMap& m, LevelInfo& i) { tile(m.obstacle, 4, 4) = MAP_ICE_2, goal(i, 2, GOAL_ICE, 3); },
     {},
     "goal 2 (ice 3): the map holds only 2 ice layers"},
    {"BricksBeyondTheMap",
     [](LevelMap&, LevelInfo& i) { goal(i, 2, GOAL_BRICK, 1); },
     {},
     "goal 2 (brick 1): the map holds no brick layers"},
    {"FloorBeyondTheMap",
     [](LevelMap& m, LevelInfo& i) { tile(m.bg, 1, 1) = MAP_BG_3, goal(i, 3, GOAL_MAP_BG, 4); },
     {},
     "goal 3 (floor 4): the map holds only 3 floor layers"},
    {"BarsBeyondTheMap",
     [](LevelMap& m, LevelInfo& i) { tile(m.slide, 4, 4) = MAP_ZHUZI_TOP, goal(i, 2, GOAL_ZHUZI, 2); },
     {},
     "goal 2 (bar 2): the map holds only 1 bars"},
    {"DessertsBeyondTheMap",
     [](LevelMap& m, LevelInfo& i) { tile(m.candy, 1, 1) = MAP_DESSERT_3, goal(i, 2, GOAL_DESSERT, 4); },
     {},
     "goal 2 (dessert 4): the map holds only 3 dessert layers"},
    {"JamFromNowhere",
     [](LevelMap&, LevelInfo& i) { goal(i, 2, GOAL_JAM, 10); },
     {},
     "goal 2 (jam 10): the map has no jam to spread from"},
    {"JamBeyondTheBoard",
     [](LevelMap& m, LevelInfo& i) { tile(m.bg, 0, 0) = MAP_JAM, goal(i, 2, GOAL_JAM, 81); },
     {},
     "goal 2 (jam 81): the map holds only 80 board cells without jam"},
    {"CakesWithoutABox",
     [](LevelMap&, LevelInfo& i) {
       // No box is placed anywhere, so the goal cannot be met although column 4 would bring cakes.
       i.cakeDropCols = "4";
       goal(i, 2, GOAL_CAKE, 2);
     },
     {},
     "goal 2 (cake 2): the map has no cake box"},
    {"CakesBeyondTheMap",
     [](LevelMap& m, LevelInfo& i) {
       // The cake at (3, 3) has its box below it at (0, 3), so its place is valid. With no cake
       // columns set, that one cake is all there is for a goal of two.
       tile(m.candy, 3, 3) = MAP_CAKE, tile(m.box, 0, 3) = MAP_CAKE_BOX, goal(i, 2, GOAL_CAKE, 2);
     },
     {},
     "goal 2 (cake 2): the map holds only 1 cakes and no cake columns bring more"},
    {"BubblesBeyondTheMap",
     [](LevelMap&, LevelInfo& i) { goal(i, 2, GOAL_BUBBLE, 1); },
     {},
     "goal 2 (bubble 1): the map holds no bubbles and no bubble columns bring more"},
    {"ColourNotDrawn",
     [](LevelMap&, LevelInfo& i) { goal(i, 1, GOAL_CANDY_6, 20); },
     {},
     "goal 1 (green 20): colour 6 is not in the candy list"},
    {"GoalTwice",
     [](LevelMap&, LevelInfo& i) { goal(i, 3, GOAL_CANDY_1, 5); },
     {},
     "goal 3 (yellow 5): repeats goal 1"},
    {"GoalOfNothing",
     [](LevelMap&, LevelInfo& i) { goal(i, 1, GOAL_CANDY_1, 0); },
     {},
     "goal 1 (yellow 0): counts nothing"},
    {"UnknownGoal",
     [](LevelMap&, LevelInfo& i) { goal(i, 2, GoalType(50), 3); },
     {},
     "goal 2 (? 3): is no goal the game knows"},

    // Whether the opening fill always has a colour left.
    {"ListHoldsAPiece",
     [](LevelMap&, LevelInfo& i) { i.candys = "1,2,3,7,4"; },
     {},
     "\"candys\" 1,2,3,7,4: 7 is not a plain colour"},
    {"TwoColours",
     [](LevelMap&, LevelInfo& i) { i.candys = "1,2,1,2"; },
     {},
     "cell (2, 2) at Tiled x 2, y 6: the opening fill may have to leave out 2 types here, and the candy list "
     "\"1,2,1,2\" has only 2"},
    {"ThreeColoursOpenBoard", [](LevelMap&, LevelInfo& i) { i.candys = "1,2,3"; }, {}, nullptr},
    {"MergePiecesDrawnToo",
     [](LevelMap&, LevelInfo& i) {
       // The same two colours fail in the TwoColours row; with a GOAL_BARFIX goal they are enough.
       i.candys = "1,2";
       goal(i, 2, GOAL_BARFIX, 3);
     },
     {},
     nullptr},
    // Below a fixed candy a drawn one may match it: three types may go.
    {"ThreeColoursBesideFixedOnes",
     [](LevelMap& m, LevelInfo& i) {
       // Cell (3, 5) lies right under the fixed type 1 at (4, 5). A 1 drawn below it at (2, 5)
       // would bar type 1 there, on top of one type barred by a pair beside it and one by a pair
       // below it. That can use up all of 1, 2 and 3.
       fixedAround(m);
       i.candys = "1,2,3";
     },
     {},
     "cell (3, 5) at Tiled x 5, y 5: the opening fill may have to leave out 3 types here"},
    {"FourColoursBesideFixedOnes",
     [](LevelMap& m, LevelInfo& i) {
       // A fourth type gets past (3, 5), where at most three are barred, and the trouble moves to
       // (4, 4). The fixed pairs bar 1 and 2 there, and drawn pairs to the left and below can bar
       // 3 and 5, which leaves nothing to draw.
       fixedAround(m);
       i.candys = "1,2,3,5";
     },
     {},
     "cell (4, 4) at Tiled x 4, y 4: the opening fill may have to leave out 4 types here"},
    {"FiveColoursBesideFixedOnes",
     [](LevelMap& m, LevelInfo& i) {
       // At most four types are barred at (4, 4), so with five in the list one is left.
       fixedAround(m);
       i.candys = "1,2,3,4,5";
     },
     {},
     nullptr},
    // A brick under the pair below takes nothing away.
    {"BrickBreaksThePairBelow",
     [](LevelMap& m, LevelInfo& i) {
       // The brick at (2, 4) means that (3, 4) and (2, 4) can no longer be a pair. That leaves
       // three types barred at (4, 4), and a list of four is enough again.
       fixedAround(m);
       tile(m.element, 2, 4) = MAP_BRICK_1;
       i.candys = "1,2,3,4";
     },
     {},
     nullptr},
};

class LevelRules : public ::testing::TestWithParam<Case> {};

// Builds the sound level, applies the row's edits, writes it as TMX and parses it back, so the
// rules are tried on a map that has been through the file format. The level info skips that trip
// and goes to lintLevel directly.
TEST_P(LevelRules, NameTheFileAndWhereTheFaultLies) {
  const Case& c = GetParam();
  CookedLevel level;
  level.number = 7;
  level.name = "Fixture";
  // Makes all 81 cells part of the board. The rows that take cells away or count them start from
  // this.
  for (auto& row : level.map.color) row.fill(MAP_CELL);
  level.info.candys = "1,2,3,4,5";
  level.info.dropCols = "1,2,3,4,5,6,7,8,9";
  // The yellow goal in slot 1 is the one that the GoalTwice row repeats in slot 3.
  goal(level.info, 1, GOAL_CANDY_1, 20);
  if (c.edit) c.edit(level.map, level.info);
  std::string xml = writeTmx(level);
  if (c.text) xml = c.text(xml);

  // Set up before parsing, so that a map that fails to load can show the first error logged.
  LogCapture log;
  auto map = engine::TileMap::createWithXML(xml, kFile);
  ASSERT_TRUE(map) << log.errors.front();
  const std::vector<std::string> faults = lintLevel(kFile, *map, level.info);
  // A row without a fault must produce no lines at all, not merely none that match.
  if (!c.fault) {
    EXPECT_EQ(faults, std::vector<std::string>{});
    return;
  }
  int matching = 0;
  for (const std::string& line : faults) {
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // line begins with the file name.
    EXPECT_EQ(line.rfind(std::string(kFile) + ": ", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    matching += line.find(c.fault) != std::string::npos;
  }
  // Other faults may turn up beside the expected one, since one edit can break several rules. The
  // expected one must still be reported exactly once.
  EXPECT_EQ(matching, 1) << ::testing::PrintToString(faults);
}

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(OneFaultEach, LevelRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
