#pragma once
// The text of a coded save record: items that each end with ";", either a
// key ("3;") or a key and value ("3|15;"). Entries that are zero or false are
// never written; a reader simply leaves them at zero.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

namespace SaveRecordText {

template <class Key>
std::string formatKeys(const std::map<Key, bool>& flags) {
  std::string text;
  for (const auto& [key, on] : flags)
    if (on) text += std::to_string(int(key)) + ";";
  return text;
}

template <class Key, class Number>
std::string formatPairs(const std::map<Key, Number>& values) {
  std::string text;
  for (const auto& [key, value] : values)
    if (value != 0) text += std::to_string(int(key)) + "|" + std::to_string(int64_t(value)) + ";";
  return text;
}

// Hands every item to `read`. Items it refuses are skipped, and the record is
// reported once in one error line that starts with `recordName`; the rest
// still load. A last item without its ";" was cut short and is refused too.
void parse(const std::string& text, const std::string& recordName, const std::function<bool(const std::string&)>& read);

// Leading integer like atoi, but refusing an item with no digits at all.
bool readKey(const std::string& item, int& key);
// "key|value" with the value up to 64 bits.
bool readPair(const std::string& item, int& key, int64_t& value);

// Far past any count or time the game keeps (285 million years of seconds),
// and far enough inside 64 bits that sums and differences of saved values
// cannot overflow.
constexpr int64_t kLargestValue = int64_t(1) << 53;

// Reads "key|value;" items into `values`; a value out of the map's range,
// or beyond kLargestValue, is refused.
template <class Key, class Number>
void parsePairs(const std::string& text, const std::string& recordName, std::map<Key, Number>& values) {
  parse(text, recordName, [&values](const std::string& item) {
    int key = 0;
    int64_t value = 0;
    if (!readPair(item, key, value)) return false;
    const int64_t lowest = std::max<int64_t>(std::numeric_limits<Number>::min(), -kLargestValue);
    const int64_t highest = std::min<int64_t>(std::numeric_limits<Number>::max(), kLargestValue);
    if (value < lowest || value > highest) return false;
    values[Key(key)] = Number(value);
    return true;
  });
}

}  // namespace SaveRecordText
