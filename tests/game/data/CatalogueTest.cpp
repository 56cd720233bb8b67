/*
 * Checks how DataHandle reads the level catalogue and answers from it: field conversions, weighted
 * candy draws, goals, drop columns, and what it reports and falls back to when the data is missing
 * or bad. The catalogue is in place by the time data() returns, so a test that supplies its own
 * file writes it, sets the search path and starts its LogCapture before that call. Draws come from
 * the global lrand48 sequence, so tests that count or compare them seed it first.
 */
#include <cstdlib>

#include "game/data/DataHandleFixture.h"
#include "support/LogCapture.h"
#include "support/ParamName.h"

using Catalogue = DataHandleFixture;

namespace {

// How often each type comes up in many seeded draws.
std::map<int, int> drawCounts(DataHandle* d, int level, const std::vector<CandyType>& excluded, int draws) {
  // A fixed seed makes the counts the same on every run, so the tolerances in the tests cannot
  // fail now and then by chance.
  srand48(7);
  std::map<int, int> counts;
  // Only a drawn type gets a key, so the size of the map is the number of different types seen.
  // Reading a missing type with [] would add it, so tests check the size first.
  for (int i = 0; i < draws; ++i) counts[d->randomCandyType(level, excluded)]++;
  return counts;
}

// Matches any part of a line, so a caller can leave out wording around the text, such as the path
// before "MissionData.plist' is malformed".
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST_F(Catalogue, ReadsEveryFieldWithTheUsualConversions) {
  const LevelInfo& one = data()->getLevelInfo(1);
  EXPECT_EQ(one.stepCount, 20);
  EXPECT_EQ(one.levelType, 1);
  EXPECT_EQ(one.typeCount, 3);
  EXPECT_EQ(one.star_3, 300);
  EXPECT_EQ(one.candys, "1,2,3,3");
  EXPECT_EQ(one.taskType2, 7);
  EXPECT_EQ(one.taskCount2, 5);
  EXPECT_EQ(one.isSuperStarTime, 1);
  const LevelInfo& two = data()->getLevelInfo(2);
  EXPECT_EQ(two.stepCount, 25);  // numeric text
  EXPECT_EQ(two.dropCols, "5");  // a list stored as one number
  EXPECT_EQ(two.isRate, 1);
  EXPECT_EQ(two.unlockProps, TOOL_COLUMN);
  EXPECT_EQ(two.unlockPropsNum, 3);
  EXPECT_EQ(two.taskType4, GOAL_CAKE);
  // Levels without an entry in the file are counted too, so this is the number of levels in the
  // game, not of entries read.
  EXPECT_EQ(data()->levelInfos.size(), 158u);
}

TEST_F(Catalogue, RepeatedTypesWeighMoreAndExclusionsKeepTheRest) {
  auto* d = data();
  EXPECT_EQ(d->getLevelRandomTypes(1), (std::vector<CandyType>{CANDY_1, CANDY_2, CANDY_3, CANDY_3}));
  // The list 1,2,3,3 has four places: type 3 holds two of them, 2/4 = 0.5, and type 1 holds one,
  // 1/4 = 0.25.
  auto counts = drawCounts(d, 1, {}, 8000);
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_NEAR(counts[3] / 8000.0, 0.5, 0.03);
  EXPECT_NEAR(counts[1] / 8000.0, 0.25, 0.03);

  // Excluding 3 removes both its places and leaves 1 and 2, so each now comes up half the time.
  counts = drawCounts(d, 1, {CANDY_3}, 8000);
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_NEAR(counts[1] / 8000.0, 0.5, 0.03);
}

TEST_F(Catalogue, MergeGoalAddsTheFirstMergePieceOnce) {
  auto* d = data();
  // The merge piece takes one place of five, hence the share of 1/5 = 0.2 expected below.
  EXPECT_EQ(d->getLevelRandomTypes(2), (std::vector<CandyType>{CANDY_1, CANDY_2, CANDY_3, CANDY_4, CANDY_BARFIX_1}));
  auto counts = drawCounts(d, 2, {}, 10000);
  EXPECT_NEAR(counts[CANDY_BARFIX_1] / 10000.0, 0.2, 0.03);
}

TEST_F(Catalogue, EveryTypeExcludedOrNoneListedStillDrawsACandy) {
  auto* d = data();
  auto counts = drawCounts(d, 1, {CANDY_1, CANDY_2, CANDY_3}, 100);
  for (const auto& [type, n] : counts) EXPECT_TRUE(type >= 1 && type <= 3) << type;
  // Level 3 lists no types, level 4 has no entry, and 0 and 999 are no levels at all; a caller
  // still gets a plain colour for each.
  for (int level : {3, 4, 0, 999}) EXPECT_TRUE(isPlainColor(d->randomCandyType(level, {}))) << level;
}

TEST_F(Catalogue, TargetsAndEmptySlots) {
  auto* d = data();
  EXPECT_TRUE(d->isTarget(1, GOAL_CANDY_1));
  EXPECT_TRUE(d->isTarget(1, GOAL_MAP_BG));
  EXPECT_FALSE(d->isTarget(1, GOAL_ICE));
  // GOAL_NONE is compared with the slots like any other goal, so it is a target exactly when a
  // slot is empty. Level 2 fills all four and answers false.
  EXPECT_TRUE(d->isTarget(1, GOAL_NONE));  // slots 3 and 4 are empty
  EXPECT_FALSE(d->isTarget(2, GOAL_NONE));
  EXPECT_TRUE(d->isTarget(2, GOAL_COMBO_LIGHTNING_BOMB));
}

TEST_F(Catalogue, DropColumnsAreOneBasedLists) {
  auto* d = data();
  struct Case {
    int kind, level, col;
    bool drops;
  };
  // The col asked for counts from 0 while the lists count from 1: in "1,2,3," col 2 finds column
  // 3, and col 3 looks for 4 and finds nothing.
  const Case cases[] = {
      {1, 1, 0, true},    {1, 1, 2, true},  {1, 1, 3, false},  // "1,2,3," (the trailing 0 matches no column)
      {1, 2, 4, true},    {1, 2, 0, false},                    // 5 stored as a number
      {2, 2, 1, true},    {2, 2, 3, true},  {2, 2, 2, false},  // "2,4"
      {3, 2, 2, true},    {3, 1, 0, false},                    // 3 stored as a number; empty text
      {4, 1, 0, false},   {0, 1, 0, false},                    // no such list
      {1, 500, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(d->isDropWithCol(c.kind, c.level, c.col), c.drops) << c.kind << "/" << c.level << "/" << c.col;
    // The rules object must give the same answer as the direct query, including for level 500,
    // which has no entry.
    EXPECT_EQ(d->getLevelRules(c.level).isDropWithCol(c.kind, c.col), c.drops) << "kept: " << c.kind << "/" << c.level;
  }
  EXPECT_TRUE(d->isDrop(1));
  EXPECT_FALSE(d->isDrop(2));
  EXPECT_TRUE(d->getLevelRules(1).isDrop);
  EXPECT_FALSE(d->getLevelRules(2).isDrop);
}

TEST_F(Catalogue, KeptRulesDrawTheSameTypesFromTheSameSeed) {
  auto* d = data();
  for (int level : {1, 2, 3, 999}) {  // repeats, a merge goal, no types, no entry
    // Taken before either seeding, so that building the rules cannot use up numbers from the
    // sequences compared.
    const LevelRules rules = d->getLevelRules(level);
    std::vector<CandyType> asked, kept;
    srand48(5);
    for (int i = 0; i < 50; ++i) asked.push_back(d->randomCandyType(level, {}));
    // One more raw number is recorded after the draws. If one side had used more or fewer numbers,
    // its sequence would stand elsewhere and this value would very likely differ, even with equal
    // candies.
    asked.push_back(CandyType(lrand48() % 1000));  // the draws used up the same numbers
    srand48(5);
    for (int i = 0; i < 50; ++i) kept.push_back(rules.randomCandyType());
    kept.push_back(CandyType(lrand48() % 1000));
    EXPECT_EQ(asked, kept) << level;
  }
}

TEST_F(Catalogue, LevelsOutsideTheFileAnswerAsEmptyWithoutGrowingIt) {
  LogCapture log;
  auto* d = data();
  // 158 levels less 155 leaves three with an entry, and the one without candy types among them is
  // level 3.
  EXPECT_TRUE(mentions(log.errors, "data/MissionData.plist: 155 level(s) have no entry (first: level 4)"));
  EXPECT_TRUE(mentions(log.errors, "data/MissionData.plist: 1 level(s) list no candy types"));
  // Level 4 is in range but absent from the file; 0 and 159 lie just outside the range at either
  // end.
  for (int level : {4, 0, 159}) {
    EXPECT_EQ(d->getLevelInfo(level).stepCount, 0);
    EXPECT_TRUE(d->getLevelRandomTypes(level).empty());
    EXPECT_TRUE(d->isTarget(level, GOAL_NONE));
  }
  // A lookup that inserted on a miss would have grown this past 158 with levels 0 and 159.
  EXPECT_EQ(d->levelInfos.size(), 158u);
}

namespace {

// A catalogue that cannot be read as one.
struct UnreadableCatalogue {
  const char* name;
  const char* text;  // the file's contents; null: there is no file
  const char* fault;
};

// The cases fail at successive stages: no file to open, text whose outer tags are never closed,
// and a well-formed plist with an array where the levels should be keyed.
const UnreadableCatalogue kUnreadable[] = {
    {"Missing", nullptr, "data/MissionData.plist not found"},
    {"Malformed", "<plist><dict><key>1</key><dict><key>stepCount</key></dict>", "MissionData.plist' is malformed"},
    {"RootNotADictionary", "<plist><array><integer>1</integer></array></plist>",
     "data/MissionData.plist: the root is not a dictionary"},
};

class UnreadableCatalogueTest : public DataHandleFixture, public ::testing::WithParamInterface<UnreadableCatalogue> {};

}  // namespace

TEST_P(UnreadableCatalogueTest, IsReportedAndEveryLevelIsEmpty) {
  // With null text nothing is written, so the lookup in this directory finds no catalogue.
  if (GetParam().text) dir.write("data/MissionData.plist", GetParam().text);
  engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
  LogCapture log;
  auto* d = data();
  EXPECT_TRUE(mentions(log.errors, GetParam().fault)) << ::testing::PrintToString(log.errors);
  EXPECT_EQ(d->levelInfos.size(), 158u);
  EXPECT_EQ(d->getLevelInfo(1).stepCount, 0);
  EXPECT_TRUE(isPlainColor(d->randomCandyType(1, {})));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, UnreadableCatalogueTest, ::testing::ValuesIn(kUnreadable), ParamName());

TEST_F(Catalogue, TypesAndGoalsThatDoNotExistAreReportedOnceAndLeftOut) {
  dir.write("data/MissionData.plist",
            "<plist><dict>"
            "<key>1</key><dict><key>candys</key><string>1,999,-3,2,99999999999999</string>"
            "<key>taskType1</key><integer>999</integer><key>taskCount1</key><integer>5</integer>"
            "<key>taskType2</key><integer>2</integer><key>taskCount2</key><integer>7</integer></dict>"
            "<key>2</key><dict><key>candys</key><string>1,2</string>"
            "<key>taskType4</key><integer>-1</integer><key>taskCount4</key><integer>3</integer></dict>"
            "</dict></plist>");
  engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
  LogCapture log;
  auto* d = data();
  // Of the five listed values only 1 and 2 name a candy. 999 and -3 are no types, and the last one
  // is too large for a 32-bit int.
  EXPECT_EQ(d->getLevelRandomTypes(1), (std::vector<CandyType>{CANDY_1, CANDY_2}));
  auto counts = drawCounts(d, 1, {}, 200);
  EXPECT_EQ(counts.size(), 2u);
  const LevelInfo& one = d->getLevelInfo(1);
  EXPECT_EQ(one.taskType1, GOAL_NONE);
  // The count of 5 goes with the refused goal, so the slot reads as fully empty.
  EXPECT_EQ(one.taskCount1, 0);
  EXPECT_EQ(one.taskType2, GOAL_CANDY_2);  // a sound slot stays
  EXPECT_EQ(d->getLevelInfo(2).taskType4, GOAL_NONE);
  // The reports count levels, not bad values: levels 1 and 2 have one bad goal each, giving 2,
  // while the three bad candy types all sit in level 1 and give 1.
  EXPECT_TRUE(mentions(log.errors, "2 level(s) name a task type that is no goal (first: level 1)"));
  EXPECT_TRUE(mentions(log.errors, "1 level(s) list candy types in \"candys\" that do not exist (first: level 1)"));
}
