#include "data/DataHandle.h"

#include <initializer_list>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace {

DataHandle*& instance() {
  static DataHandle* handle = nullptr;
  return handle;
}

}  // namespace

DataHandle* DataHandle::getInstance() {
  // Created on first use and kept to the end of the process; init() runs
  // after the pointer is set so that anything it calls may use it.
  if (!instance()) {
    instance() = new DataHandle();
    instance()->init();
  }
  return instance();
}

void DataHandle::resetForTests() {
  delete instance();
  instance() = nullptr;
}

void DataHandle::init() {
  initUserDefault();
  initLevelInfo();
  initLevelData();
  initSetting();
}

void DataHandle::initUserDefault() {
  auto* store = engine::UserDefault::getInstance();
  gameVersion = store->getIntegerForKey("GameVersion", 0);
  std::string toolUnlocks, toolCounts, storeRecord, rewardDays;
  bool anyRecord = false;
  for (auto [code, text] : {std::pair{SAVE_TOOL_UNLOCK, &toolUnlocks}, std::pair{SAVE_TOOL_COUNT, &toolCounts},
                            std::pair{SAVE_STORE, &storeRecord}, std::pair{SAVE_DAILY_REWARD, &rewardDays}})
    anyRecord |= loadTagged(code, *text);
  if (!isHaveSaveFile()) {
    if (!anyRecord) {
      firstStart();
      return;
    }
    // The flag alone was lost: a first start would overwrite the lives and
    // gems the records still hold.
    engine::logError("%s: \"isHaveSaveFileXml\" is not set, but saved records are; keeping them",
                     store->getPath().c_str());
    store->setBoolForKey("isHaveSaveFileXml", true);
    store->flush();
  }
  // Every first start writes the lives and gems: a save without them lost them.
  if (store->getStringForKey("data3", "").empty())
    engine::logError("%s: \"data3\", the lives and gems, is missing; read as empty", store->getPath().c_str());
  parseToolUnlockInfoString(toolUnlocks);
  parseToolCountInfoString(toolCounts);
  parseStoreString(storeRecord);
  parseDailyRewardInfoString(rewardDays);
  clampSavedRecords();
}

void DataHandle::firstStart() {
  SaveGroup saving(*this);  // the record and the flag that says it is there
  storeInfo[STORE_LIFE] = kMostLives;
  saveStringByKey(SAVE_STORE);
  engine::UserDefault::getInstance()->setBoolForKey("isHaveSaveFileXml", true);
}

void DataHandle::commit() {
  if (openSaveGroups == 0) engine::UserDefault::getInstance()->flush();
}

void DataHandle::initSetting() {
  auto* store = engine::UserDefault::getInstance();
  soundOn = store->getBoolForKey("SoundOn", true);
  bgmOn = store->getBoolForKey("BgmOn", true);
}

bool DataHandle::isHaveSaveFile() {
  return engine::UserDefault::getInstance()->getBoolForKey("isHaveSaveFileXml", false);
}

std::vector<std::string> DataHandle::split(const std::string& text, const std::string& separator) {
  // An empty separator would be found at every position without advancing.
  if (separator.empty()) return {text};
  std::vector<std::string> pieces;
  size_t position = 0;
  for (;;) {
    size_t found = text.find(separator, position);
    if (found == std::string::npos) {
      pieces.push_back(text.substr(position));
      return pieces;
    }
    pieces.push_back(text.substr(position, found - position));
    position = found + separator.size();
  }
}
