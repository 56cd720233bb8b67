/*
 * Changes levels, gems, props and switches through DataHandle, then reads them back after a
 * restart() or from the raw keys in the store. That shows which calls save by themselves and what
 * the saved text looks like. restart() replaces the DataHandle, so a test goes on with the pointer
 * it returns and not with the old one.
 */
#include "game/data/DataHandleFixture.h"

using Progress = DataHandleFixture;

TEST_F(Progress, UnlockingRaisesTheHighestLevelAndRefusesNonLevels) {
  auto* d = data();
  EXPECT_TRUE(d->unlockLevel(5));
  EXPECT_EQ(d->getMaxLevelId(), 5);
  EXPECT_TRUE(d->unlockLevel(3));  // below the highest: opens it, keeps the highest
  EXPECT_EQ(d->getMaxLevelId(), 5);
  EXPECT_TRUE(d->unlockLevel(158));
  for (int level : {159, 0, -1}) {
    EXPECT_FALSE(d->unlockLevel(level)) << level;
    // count() looks without adding; levelStoreData[level] would create the very entry that must
    // not exist.
    EXPECT_EQ(d->levelStoreData.count(level), 0u) << level;
  }
  EXPECT_FALSE(store()->getBoolForKey("unlock0", false));
  d = restart();
  EXPECT_EQ(d->getMaxLevelId(), 158);
  EXPECT_TRUE(d->levelStoreData[3].isUnlocked);
  // Opening 158 raises the highest level but opens no level in between.
  EXPECT_FALSE(d->levelStoreData[4].isUnlocked);
}

TEST_F(Progress, NextLevelOnlyFromTheHighestLevel) {
  auto* d = data();
  d->setLevelInd(1);
  EXPECT_TRUE(d->nextLevel());
  EXPECT_EQ(d->getLevelInd(), 2);
  EXPECT_EQ(d->getMaxLevelId(), 2);

  d->setLevelInd(1);  // replaying an older level never moves on by itself
  EXPECT_FALSE(d->nextLevel());
  EXPECT_EQ(d->getLevelInd(), 1);

  // 158 is the last level, so there is no next one to move to even from the highest.
  d->setMaxLevelId(158);
  d->setLevelInd(158);
  EXPECT_FALSE(d->nextLevel());
  EXPECT_EQ(d->getLevelInd(), 158);
}

TEST_F(Progress, LevelResultIsSavedAsWritten) {
  auto* d = data();
  d->levelStoreData[7] = {true, 2};
  d->saveLevelData(7);
  EXPECT_TRUE(store()->getBoolForKey("unlock7", false));
  EXPECT_EQ(store()->getIntegerForKey("result7", 0), 2);
  EXPECT_EQ(restart()->levelStoreData[7].result, 2);
}

TEST_F(Progress, GemsAreSpentOnlyWhenOwned) {
  auto* d = data();
  d->purchaseGems(110);
  EXPECT_FALSE(d->costGems(111));
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 110);
  EXPECT_TRUE(d->costGems(110));
  EXPECT_EQ(restart()->storeInfo[STORE_GEMS], 0);
  // Gems at 0 leave no item behind; only the 15 lives under id 1 remain.
  EXPECT_EQ(data()->loadStringByKey(DataHandle::SAVE_STORE), "1|15;");
}

TEST_F(Progress, PropCountsAndUnlocksAreSavedAtOnce) {
  auto* d = data();
  EXPECT_FALSE(d->isUnlockProps(TOOL_COLUMN));
  d->unlockProps(TOOL_COLUMN, 3);
  d->purchaseToolCount(TOOL_COLUMN, 2);
  d->purchaseToolCount(TOOL_HAMMER, 1);
  d->spendToolCount(TOOL_HAMMER, 1);  // down to 0: drops out of the record
  d->spendToolCount(TOOL_ROW, 1);     // callers check first; below 0 is kept as is
  // Column: 3 from the unlock + 2 bought = 5. Row: 0 - 1 = -1. The hammer's 1 - 1 = 0 is left out,
  // and reads as 0 again after the restart.
  EXPECT_EQ(d->loadStringByKey(DataHandle::SAVE_TOOL_COUNT), "2|5;3|-1;");
  EXPECT_EQ(d->loadStringByKey(DataHandle::SAVE_TOOL_UNLOCK), "2;");
  d = restart();
  EXPECT_TRUE(d->isUnlockProps(TOOL_COLUMN));
  EXPECT_EQ(d->toolCountInfo[TOOL_COLUMN], 5);
  EXPECT_EQ(d->toolCountInfo[TOOL_HAMMER], 0);
}

TEST_F(Progress, SaveAfterEndWritesPropsAndStore) {
  auto* d = data();
  // Assigning to the maps changes memory only, so saveDataAfterEnd is what must carry all three
  // values to the store.
  d->toolCountInfo[TOOL_BOMB] = 4;
  d->toolUnlockInfo[TOOL_BOMB] = true;
  d->storeInfo[STORE_GEMS] = 7;
  d->saveDataAfterEnd();
  d = restart();
  EXPECT_EQ(d->toolCountInfo[TOOL_BOMB], 4);
  EXPECT_TRUE(d->isUnlockProps(TOOL_BOMB));
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 7);
}

TEST_F(Progress, SwitchesAndFlagsPersist) {
  auto* d = data();
  // Sound starts on, so three switches end at off, which a lost save could not pass for.
  d->switchSoundOn();
  d->switchSoundOn();
  d->switchSoundOn();
  d->setUserStatus(false);
  d->setLevelInd(4);
  EXPECT_FALSE(d->getNewComerHelp());
  d->setNewComerHelp();
  EXPECT_TRUE(d->getNewComerHelp());
  d = restart();
  EXPECT_FALSE(d->getSoundOn());
  EXPECT_FALSE(d->isNewUser());
  // The call without an argument marked the level being played, 4. That level is not saved, so
  // after a restart it has to be named.
  EXPECT_TRUE(d->getNewComerHelp(4));
  EXPECT_FALSE(d->getNewComerHelp(5));
}
