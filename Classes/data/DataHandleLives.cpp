// Lives: spent on lost levels, refilled one per interval up to the most.
#include "data/DataHandle.h"

bool DataHandle::isHaveLife() { return storeInfo[STORE_LIFE] > 0; }

bool DataHandle::costLife(int n) {
  if (storeInfo[STORE_LIFE] < n) return false;
  storeInfo[STORE_LIFE] -= n;
  // The wait starts only if none is running, so losing a second life does not restart the
  // countdown for the first.
  if (storeInfo[STORE_LIFE_COUNTDOWN] < 1) {
    storeInfo[STORE_LIFE_COUNTDOWN] = kLifeInterval;
    storeInfo[STORE_LIFE_TIME] = getCurrTimeSec();
  }
  saveStringByKey(SAVE_STORE);
  return true;
}

void DataHandle::purchaseOneLife() {
  if (storeInfo[STORE_LIFE] < kMostLives) storeInfo[STORE_LIFE] += 1;
  saveStringByKey(SAVE_STORE);
}

void DataHandle::purchaseFullLife() {
  storeInfo[STORE_LIFE] = kMostLives;
  saveStringByKey(SAVE_STORE);
}

// Besides reporting the time left, this credits the lives earned since the last call and saves
// them, so it is not a plain getter.
void DataHandle::getLifeCountDownTime(int& minutes, int& seconds) {
  const int64_t now = getCurrTimeSec();
  minutes = seconds = 0;
  int64_t& lives = storeInfo[STORE_LIFE];
  int64_t& countdown = storeInfo[STORE_LIFE_COUNTDOWN];
  if (lives >= kMostLives) {
    // Full lives need no wait, and a zero countdown makes the next costLife start a whole
    // interval.
    countdown = 0;
  } else {
    // A clock set back counts as no time at all: no life is gained or lost.
    int64_t elapsed = now - storeInfo[STORE_LIFE_TIME];
    if (elapsed < 0) elapsed = 0;
    // Whole intervals give a life each, and the remainder is set against the countdown. With an
    // interval of 600, a countdown of 200 and 1500 seconds gone: two lives, remainder 300, which
    // passes 200 for a third life, leaving 200 + 600 - 300 = 500, shown as 8:20.
    lives += elapsed / kLifeInterval;
    elapsed %= kLifeInterval;
    int64_t left = countdown;
    if (elapsed >= left) {
      lives += 1;
      left += kLifeInterval;
    }
    if (lives < kMostLives) {
      left -= elapsed;
      countdown = left;
      minutes = int(left / 60);
      seconds = int(left % 60);
    } else {
      lives = kMostLives;
      countdown = 0;
    }
  }
  // The time up to now has been accounted for, so the next call must measure from here or it would
  // credit it twice.
  storeInfo[STORE_LIFE_TIME] = now;
  saveStringByKey(SAVE_STORE);
}
