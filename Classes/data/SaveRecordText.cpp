/*
 * Reads the text of save records item by item. parse cuts the text at each ";" and passes the
 * piece to a callback, which usually relies on readKey or readPair to turn it into numbers. A
 * refused item is counted and skipped, so one bad entry does not cost the player the others.
 */
#include "data/SaveRecordText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"

namespace SaveRecordText {
namespace {

// Sets `end` and `out` only on success. errno is cleared first because strtoll does not reset it,
// and an old ERANGE would refuse a good number.
bool readInteger(const char* begin, const char*& end, int64_t& out) {
  char* stop = nullptr;
  errno = 0;
  long long value = std::strtoll(begin, &stop, 10);
  // No digits at all leaves `stop` at the start, which also refuses the empty item between two
  // ";".
  if (stop == begin || errno == ERANGE) return false;
  end = stop;
  out = value;
  return true;
}

bool fitsInt(int64_t value) { return value >= INT_MIN && value <= INT_MAX; }

}  // namespace

void parse(const std::string& text, const std::string& recordName,
           const std::function<bool(const std::string&)>& read) {
  int refused = 0;
  std::string firstRefused;
  size_t position = 0;
  while (position < text.size()) {
    size_t end = text.find(';', position);
    // The game ends every item with ";": one without was cut short, and
    // "2|4" of "2|40;" would read as a value the player never had.
    const bool cutShort = end == std::string::npos;
    // Needed for the loop to end as well: npos + 1 wraps to 0 and would start the text over.
    if (cutShort) end = text.size();
    std::string item = text.substr(position, end - position);
    position = end + 1;
    if (cutShort || !read(item)) {
      if (refused++ == 0) firstRefused = item;
    }
  }
  if (refused > 0)
    engine::logError("%s has %d unreadable item(s), first \"%s\"; skipped them", recordName.c_str(), refused,
                     firstRefused.c_str());
}

bool readKey(const std::string& item, int& key) {
  const char* end = nullptr;
  int64_t value = 0;
  // The range is tested before narrowing, so a huge key is refused instead of turning into another
  // one.
  if (!readInteger(item.c_str(), end, value) || !fitsInt(value)) return false;
  key = int(value);
  return true;
}

bool readPair(const std::string& item, int& key, int64_t& value) {
  const char* end = nullptr;
  int64_t first = 0;
  // For an item without "|", such as "3", `end` is at the terminating null, so reading it is fine
  // and the item is refused.
  if (!readInteger(item.c_str(), end, first) || !fitsInt(first) || *end != '|') return false;
  int64_t second = 0;
  // `end` can be both argument and result because the start is passed by value. Key and value are
  // written only after both numbers have been read.
  if (!readInteger(end + 1, end, second)) return false;
  key = int(first);
  value = second;
  return true;
}

}  // namespace SaveRecordText
