// Which levels are open and how they were won.
#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace {

std::string unlockKey(int level) { return "unlock" + std::to_string(level); }
std::string resultKey(int level) { return "result" + std::to_string(level); }

bool isLevel(int level) { return level >= 1 && level <= DataHandle::kLevelCount; }

}  // namespace

// Loads the saved level state into memory. The steps depend on each other: maxLevelId must be read
// and brought into range before the repairs, because unlockLevel compares against it and may raise
// it.
void DataHandle::initLevelData() {
  auto* store = engine::UserDefault::getInstance();
  for (int level = 1; level <= kLevelCount; ++level) {
    levelStoreData[level].isUnlocked = store->getBoolForKey(unlockKey(level), false);
    levelStoreData[level].result = clampedResult(level, store->getIntegerForKey(resultKey(level), 0));
  }
  // Level 1 is open whatever the store says, so a new player has a level to start with. This sets
  // memory only; nothing is written here.
  levelStoreData[1].isUnlocked = true;
  maxLevelId = store->getIntegerForKey("MaxLevelId", 1);
  if (!isLevel(maxLevelId)) {
    engine::logError("%s: \"MaxLevelId\" %d is not a level; using %d", store->getPath().c_str(), maxLevelId,
                     maxLevelId < 1 ? 1 : kLevelCount);
    // A number below 1 becomes 1 and one past the end becomes kLevelCount.
    maxLevelId = maxLevelId < 1 ? 1 : kLevelCount;
  }
  // Older versions could win 98 and 128 without opening the level after them.
  repairSkippedUnlock(98);
  repairSkippedUnlock(128);
}

void DataHandle::repairSkippedUnlock(int wonLevel) {
  const LevelStoreData& won = levelStoreData[wonLevel];
  // A result above 0 means the level was won. Once the next level is open the condition fails, so
  // running this at every start is harmless.
  if (won.isUnlocked && won.result > 0 && !levelStoreData[wonLevel + 1].isUnlocked) unlockLevel(wonLevel + 1);
}

// Can be called for a level that is already open: the flag is then not written again, and true is
// still returned.
bool DataHandle::unlockLevel(int level) {
  if (!isLevel(level)) return false;
  auto* store = engine::UserDefault::getInstance();
  if (!levelStoreData[level].isUnlocked) {
    levelStoreData[level].isUnlocked = true;
    store->setBoolForKey(unlockKey(level), true);
  }
  // maxLevelId only grows here; opening a level below it leaves it alone.
  if (level > maxLevelId) {
    maxLevelId = level;
    store->setIntegerForKey("MaxLevelId", maxLevelId);
  }
  commit();
  return true;
}

void DataHandle::saveLevelData(int level) {
  if (!isLevel(level)) {
    engine::logError("DataHandle: saveLevelData(%d) is not a level; nothing saved", level);
    return;
  }
  auto* store = engine::UserDefault::getInstance();
  const LevelStoreData& data = levelStoreData[level];
  store->setBoolForKey(unlockKey(level), data.isUnlocked);
  store->setIntegerForKey(resultKey(level), data.result);
  commit();
}

bool DataHandle::nextLevel() {
  // Only the furthest open level leads on. With levelInd and maxLevelId both 12, level 13 opens
  // and becomes current; replaying level 5 returns false and changes nothing. On the last level
  // unlockLevel refuses, so levelInd stays in range.
  if (levelInd != maxLevelId || !unlockLevel(levelInd + 1)) return false;
  ++levelInd;
  return true;
}

void DataHandle::saveDataAfterEnd() {
  SaveGroup saving(*this);
  saveStringByKey(SAVE_TOOL_UNLOCK);
  saveStringByKey(SAVE_TOOL_COUNT);
  saveStringByKey(SAVE_STORE);
}
