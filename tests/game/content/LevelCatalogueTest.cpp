// The committed level catalogue: every level is playable as a record (moves,
// goals, stars, colours) and the props are handed out once each.
#include <map>
#include <set>

#include "game/content/LevelContent.h"
#include "support/LogCapture.h"

using LevelCatalogue = ContentFixture;

namespace {

// Goal numbers lie in two separate ranges, so a value between GOAL_JAM and GOAL_LIGHTNING is
// refused. The check depends on the order of the enumerators: a goal added outside both ranges
// must be added here too.
bool isGoalType(int type) {
  return (type >= GOAL_CANDY_1 && type <= GOAL_JAM) || (type >= GOAL_LIGHTNING && type <= GOAL_COMBO_LIGHTNING_BOMB);
}

}  // namespace

TEST_F(LevelCatalogue, LoadsWithoutAComplaint) {
  // The capture must exist before data() brings the catalogue in, or the load's errors would be
  // missed. errors.front() is evaluated only on failure, when the list has an entry.
  LogCapture log;
  data();
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(LevelCatalogue, EveryLevelHasMovesGoalsAndRisingStars) {
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelInfo& i = info(level);
    EXPECT_GT(i.stepCount, 0);
    // A level without goals would be won by its first stable board.
    std::set<int> seen;
    for (int slot = 1; slot <= 4; ++slot) {
      const int type = i.taskType(slot);
      if (type == GOAL_NONE) continue;
      EXPECT_TRUE(isGoalType(type)) << "slot " << slot << " task " << type;
      EXPECT_GT(i.taskCount(slot), 0) << "slot " << slot;
      EXPECT_TRUE(seen.insert(type).second) << "task " << type << " twice";
    }
    EXPECT_FALSE(seen.empty());
    EXPECT_GT(i.star_1, 0);
    EXPECT_LT(i.star_1, i.star_2);
    EXPECT_LT(i.star_2, i.star_3);
  }
}

TEST_F(LevelCatalogue, RandomCandiesArePlainColoursWithRoomToAvoidLines) {
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::set<int> colours;
    for (CandyType type : data()->getLevelRandomTypes(level)) {
      // The merge piece is let through only where the level has a GOAL_BARFIX goal, and it does
      // not count towards the five colours below.
      if (type == CANDY_BARFIX_1 && data()->isTarget(level, GOAL_BARFIX)) continue;
      EXPECT_TRUE(isPlainColor(type)) << "candy type " << type;
      colours.insert(type);
    }
    // The opening fill may have to dodge four different colours at a cell.
    EXPECT_GE(colours.size(), 5u);
    for (int slot = 1; slot <= 4; ++slot) {
      const int type = info(level).taskType(slot);
      // Goals are looked up among candy types by number, which holds only while both enums give a
      // colour the same value.
      if (type >= GOAL_CANDY_1 && type <= GOAL_CANDY_6) {
        EXPECT_TRUE(colours.count(type)) << "goal colour " << type;
      }
    }
  }
}

TEST_F(LevelCatalogue, EachPropIsUnlockedOnceWithSomeToUse) {
  std::map<int, int> unlockedAt;
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    const LevelInfo& i = info(level);
    if (i.unlockProps == TOOL_NONE) continue;
    EXPECT_GE(i.unlockProps, TOOL_HAMMER) << "level " << level;
    EXPECT_LE(i.unlockProps, TOOL_COLOR) << "level " << level;
    EXPECT_GE(i.unlockPropsNum, 1) << "level " << level;
    // emplace refuses a prop that is already a key, so a second level unlocking it fails here.
    EXPECT_TRUE(unlockedAt.emplace(i.unlockProps, level).second)
        << "prop " << i.unlockProps << " again at level " << level;
  }
  EXPECT_EQ(unlockedAt.size(), 5u);
}
