// The coded save records as the settings store holds them: lines 1 - 4 of
// the input are records 1 - 4 (tools unlocked, tool counts, lives and gems,
// daily rewards), line 5 and on the other codes. The data handle reads them
// as at start-up, then answers what the screens ask of lives, gems and
// rewards.
#include <sstream>

#include "data/DataHandle.h"
#include "engine/io/UserDefault.h"
#include "fuzz/stage/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startInput(fuzz::Needs::Game);
  auto* store = engine::UserDefault::getInstance();
  std::istringstream lines(fuzz::inputText(data, size));
  std::string line;
  for (int code = 1; code < DataHandle::kEncryptionCodeCount; ++code)
    store->setStringForKey("data" + std::to_string(code), std::getline(lines, line) ? line : "");
  store->setBoolForKey("isHaveSaveFileXml", true);

  DataHandle* handle = DataHandle::getInstance();
  handle->toolUnlockInfo.clear();
  handle->toolCountInfo.clear();
  handle->storeInfo.clear();
  handle->dailyRewardInfo.clear();
  handle->initUserDefault();
  for (int code = 0; code < DataHandle::kEncryptionCodeCount; ++code) {
    handle->loadIntegerByKey(DataHandle::EncryptionCode(code));
    handle->loadBoolByKey(DataHandle::EncryptionCode(code));
  }
  int minutes = 0, seconds = 0;
  handle->getLifeCountDownTime(minutes, seconds);
  handle->isHaveLife();
  handle->isDailyReward();
  handle->getRewardDay();
  handle->isFreeLuckSpin();
  handle->describeState().toJson();
  return 0;
}
