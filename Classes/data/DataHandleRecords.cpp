// The record texts of save codes 1 - 4 and their reading back into the maps.
#include "data/DataHandle.h"
#include "data/SaveRecordText.h"
#include "engine/io/UserDefault.h"

namespace {

// How a record's error line names it: the store file and the record's key.
std::string recordName(const char* key) {
  // Used for the error line alone; no record is looked up by this text.
  return engine::UserDefault::getInstance()->getPath() + ": save record \"" + key + "\"";
}

}  // namespace

std::string DataHandle::getToolUnlockInfoString() { return SaveRecordText::formatKeys(toolUnlockInfo); }
std::string DataHandle::getToolCountInfoString() { return SaveRecordText::formatPairs(toolCountInfo); }
std::string DataHandle::getStoreInfoString() { return SaveRecordText::formatPairs(storeInfo); }
std::string DataHandle::getDailyRewardInfoString() { return SaveRecordText::formatPairs(dailyRewardInfo); }

// Builds the record's text from its map and hands it to the two-argument overload, which adds the
// tag, encodes and commits. Each call rewrites the whole record, not just the changed entry.
void DataHandle::saveStringByKey(EncryptionCode code) {
  switch (code) {
    case SAVE_TOOL_UNLOCK: saveStringByKey(code, getToolUnlockInfoString()); break;
    case SAVE_TOOL_COUNT: saveStringByKey(code, getToolCountInfoString()); break;
    case SAVE_STORE: saveStringByKey(code, getStoreInfoString()); break;
    case SAVE_DAILY_REWARD: saveStringByKey(code, getDailyRewardInfoString()); break;
    // Codes without a map here are stored with empty text, which replaces whatever value they
    // held.
    default: saveStringByKey(code, ""); break;
  }
}

// Turns "3;5;" into true for tools 3 and 5. Tools that are not listed keep the value they have in
// the map, since nothing is cleared first.
void DataHandle::parseToolUnlockInfoString(const std::string& text) {
  SaveRecordText::parse(text, recordName("data1"), [this](const std::string& item) {
    int tool = 0;
    // Returning false makes parse count the item as unreadable and go on with the next one.
    if (!SaveRecordText::readKey(item, tool)) return false;
    toolUnlockInfo[ToolType(tool)] = true;
    return true;
  });
}

// Pairs are written over the map in text order, so for a repeated key the last one wins:
// "2|4;2|7;" leaves 7.
void DataHandle::parseToolCountInfoString(const std::string& text) {
  SaveRecordText::parsePairs(text, recordName("data2"), toolCountInfo);
}

void DataHandle::parseStoreString(const std::string& text) {
  // These values are 64 bits wide, as the life clock keeps its time in seconds in the same map as
  // the gems and lives.
  SaveRecordText::parsePairs(text, recordName("data3"), storeInfo);
}

void DataHandle::parseDailyRewardInfoString(const std::string& text) {
  SaveRecordText::parsePairs(text, recordName("data4"), dailyRewardInfo);
}
