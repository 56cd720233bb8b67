// The player's data as one value, for automation to read.
#include "data/DataHandle.h"

namespace {

// Leaves out zero entries, so a key absent from the result means 0. Keys become the decimal text
// of their number, and values are widened to 64 bits.
template <class Key, class Number>
engine::Value nonZeroEntries(const std::map<Key, Number>& values) {
  engine::ValueMap entries;
  for (const auto& [key, value] : values)
    if (value != 0) entries[std::to_string(int(key))] = int64_t(value);
  return entries;
}

// Uses find because indexing the map would insert the missing key, which a later save of the store
// could then write out.
int64_t valueOr0(const std::map<int, int64_t>& values, int key) {
  auto it = values.find(key);
  return it == values.end() ? 0 : it->second;
}

}  // namespace

// Reads the maps and fields in memory, except for the newcomer and help flags, which come from
// UserDefault. Lives and countdown are the values last settled by getLifeCountDownTime or a
// purchase or cost; time passed since then is not counted in.
engine::Value DataHandle::describeState() {
  engine::ValueVector unlockedTools;
  for (const auto& [tool, on] : toolUnlockInfo)
    if (on) unlockedTools.push_back(int(tool));
  engine::ValueVector helpedLevels;
  engine::ValueMap levels;
  for (int level = 1; level <= kLevelCount; ++level) {
    if (getNewComerHelp(level)) helpedLevels.push_back(level);
    auto it = levelStoreData.find(level);
    // A level without an entry is reported with the default LevelStoreData, so "levels" has every
    // number from 1 to kLevelCount.
    const LevelStoreData saved = it == levelStoreData.end() ? LevelStoreData() : it->second;
    levels[std::to_string(level)] = engine::ValueMap{{"unlocked", saved.isUnlocked}, {"result", saved.result}};
  }
  return engine::ValueMap{
      {"lives", valueOr0(storeInfo, STORE_LIFE)},
      {"gems", valueOr0(storeInfo, STORE_GEMS)},
      {"lifeCountdown", valueOr0(storeInfo, STORE_LIFE_COUNTDOWN)},
      {"maxLevelId", maxLevelId},
      {"levelInd", levelInd},
      {"soundOn", soundOn},
      {"bgmOn", bgmOn},
      {"isNewUser", isNewUser()},
      {"facebookLogin", facebookLogin},
      {"tools", nonZeroEntries(toolCountInfo)},
      {"toolsUnlocked", unlockedTools},
      {"store", nonZeroEntries(storeInfo)},
      {"dailyReward", nonZeroEntries(dailyRewardInfo)},
      {"newComerHelp", helpedLevels},
      {"levels", levels},
  };
}
