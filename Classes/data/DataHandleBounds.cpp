// Saved numbers held to what they can mean. The store is a file anyone can
// edit or damage: a bar must never show -2147483644 gems, nor a level 99999
// stars. Each value brought back gives one line naming its entry.
#include <climits>
#include <string>

#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace {

struct Bounds {
  int64_t lowest, highest;
};

// Times no later than now: a claim or a spin "in the future" would lock the
// player out of it until that day came.
Bounds storeBounds(int key, int64_t now) {
  switch (key) {
    case STORE_LIFE: return {0, DataHandle::kMostLives};
    case STORE_LIFE_COUNTDOWN: return {0, DataHandle::kLifeInterval};
    case STORE_LIFE_TIME:
    case STORE_LUCK_SPIN_TIME: return {0, now};
    default: return {0, INT_MAX};  // counts: gems, spins, the reward week
  }
}

const char* storeKeyName(int key) {
  switch (key) {
    case STORE_LIFE: return "lives";
    case STORE_GEMS: return "gems";
    case STORE_LIFE_TIME: return "life time";
    case STORE_LIFE_COUNTDOWN: return "life countdown";
    case STORE_LUCK_SPIN_TIME: return "spin time";
    case STORE_FREE_SPIN_COUNT: return "free spins";
    case STORE_PAID_SPIN_COUNT: return "paid spins";
    case STORE_REWARD_INDEX: return "reward week";
    default: return nullptr;
  }
}

template <class Number>
void holdWithin(const std::string& entry, Number& value, Bounds bounds) {
  const int64_t held = value < bounds.lowest ? bounds.lowest : value > bounds.highest ? bounds.highest : value;
  if (held == int64_t(value)) return;
  engine::logError("%s: %s is %lld, outside %lld - %lld; using %lld",
                   engine::UserDefault::getInstance()->getPath().c_str(), entry.c_str(), (long long)value,
                   (long long)bounds.lowest, (long long)bounds.highest, (long long)held);
  value = Number(held);
}

std::string recordEntry(const char* record, int key, const char* name) {
  std::string entry = std::string("\"") + record + "\" item " + std::to_string(key);
  return name ? entry + " (" + name + ")" : entry;
}

}  // namespace

void DataHandle::clampSavedRecords() {
  const int64_t now = getCurrTimeSec();
  // Keys no version wrote are left as they are: nothing reads them.
  for (auto& [key, value] : storeInfo)
    if (const char* name = storeKeyName(key)) holdWithin(recordEntry("data3", key, name), value, storeBounds(key, now));
  for (auto& [tool, count] : toolCountInfo)
    holdWithin(recordEntry("data2", int(tool), "prop count"), count, {0, INT_MAX});
  for (auto& [day, time] : dailyRewardInfo) holdWithin(recordEntry("data4", day, "reward time"), time, {0, now});
}

int DataHandle::clampedResult(int level, int result) {
  holdWithin("\"result" + std::to_string(level) + "\"", result, {0, kMostStars});
  return result;
}
