#include "data/DataHandle.h"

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
  if (!isHaveSaveFile()) {
    firstStart();
    return;
  }
  parseToolUnlockInfoString(loadStringByKey(SAVE_TOOL_UNLOCK));
  parseToolCountInfoString(loadStringByKey(SAVE_TOOL_COUNT));
  parseStoreString(loadStringByKey(SAVE_STORE));
  parseDailyRewardInfoString(loadStringByKey(SAVE_DAILY_REWARD));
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
