// The coded store entries: "data%d" holding Base64(tag + text).
#include "data/DataHandle.h"
#include "data/Encryption.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/UserDefault.h"

namespace {

// Fixed for all time: records written under one set of tags cannot be read
// under another. None contains "true", which the boolean form looks for.
const std::string kTags[DataHandle::kEncryptionCodeCount] = {
    "drpl",      "k7tmq2vw",  "p4nzr8hce", "w2bxj6yfa", "m9gshe3uq", "c5vlo1dtk", "f8ryq4wnz", "h3jmx7pbe",
    "q6tdk2sgy", "z1wvn5rfo", "b7ucy9lmh", "t4oqa8jxe", "n2kfz6dpw", "y5sgm1vcr", "e9hbt3qlu", "g6xwr7nka",
    "r3pzd5ymf", "u8lce2ojs", "a1mvk9thx", "s7ynq4bgd", "j2fho6wzc", "o5dtx8ekv",
};

// Guards each index into kTags in this file, so the range has to follow the size of that table.
bool isKnownCode(int code) { return code >= 0 && code < DataHandle::kEncryptionCodeCount; }

std::string keyOf(int code) { return "data" + std::to_string(code); }

// Expects the tag to be part of `plain` already. A refused code leaves the store as it was,
// although the callers still commit afterwards.
void storeCoded(int code, const std::string& plain) {
  if (!isKnownCode(code)) {
    engine::logError("DataHandle: save code %d is not one of 0 - 21; nothing stored", code);
    return;
  }
  engine::UserDefault::getInstance()->setStringForKey(keyOf(code), Encryption::Encode(plain));
}

}  // namespace

// An unknown code yields a static empty string, so the returned reference stays valid in both
// cases.
const std::string& DataHandle::tagOf(EncryptionCode code) {
  static const std::string none;
  return isKnownCode(code) ? kTags[code] : none;
}

// The coded load methods all come through here. `rest` is cleared before the first test, so it is
// empty after every false return and loadStringByKey can ignore the result.
bool DataHandle::loadTagged(EncryptionCode code, std::string& rest) {
  rest.clear();
  if (!isKnownCode(code)) return false;
  auto* store = engine::UserDefault::getInstance();
  std::string stored = store->getStringForKey(keyOf(code), "");
  // A record that was never written is no error: it reads as empty without a log line.
  if (stored.empty()) return false;
  std::string decoded = Encryption::Decode(stored);
  const std::string& tag = tagOf(code);
  // Decode may return a shortened text for a damaged value, and a missing or partial tag reveals
  // that here. With the tag "drpl", "drpl12" passes and leaves "12", while "dr" is refused.
  if (decoded.size() < tag.size() || decoded.compare(0, tag.size(), tag) != 0) {
    engine::logError("%s: \"%s\" fails its integrity check; read as empty", store->getPath().c_str(),
                     keyOf(code).c_str());
    return false;
  }
  rest = decoded.substr(tag.size());
  return true;
}

void DataHandle::saveStringByKey(EncryptionCode code, const std::string& text) {
  storeCoded(code, tagOf(code) + text);
  commit();
}

std::string DataHandle::loadStringByKey(EncryptionCode code) {
  std::string rest;
  loadTagged(code, rest);
  return rest;
}

void DataHandle::saveIntegerByKey(EncryptionCode code, int value) {
  storeCoded(code, tagOf(code) + std::to_string(value));
  commit();
}

int DataHandle::loadIntegerByKey(EncryptionCode code) {
  std::string rest;
  // A stored 0 and a record that cannot be read both give 0; the caller cannot tell them apart.
  return loadTagged(code, rest) ? engine::leadingInt(rest) : 0;
}

void DataHandle::saveBoolByKey(EncryptionCode code, bool value) {
  const std::string& tag = tagOf(code);
  // The tag is written on both sides of the word, unlike the text and integer forms.
  storeCoded(code, tag + (value ? "true" : "false") + tag);
  commit();
}

bool DataHandle::loadBoolByKey(EncryptionCode code) {
  std::string rest;
  // Compares just the four characters behind the leading tag, so the closing tag does not matter
  // and an empty rest counts as false.
  return loadTagged(code, rest) && rest.compare(0, 4, "true") == 0;
}
