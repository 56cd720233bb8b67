/*
 * Checks how lives are spent, refilled over time and bought, with a fixed clock in place of real
 * waiting. Time moves only through clock->advance, and the count-down catches up when timer() asks
 * for it, so a test calls timer() before it looks at lives(). Starting states are written straight
 * into storeInfo, and restart() shows what reached the store.
 */
#include "game/data/DataHandleFixture.h"

class Lives : public DataHandleFixture {
 protected:
  // Minutes and seconds shown, after advancing the count-down to now.
  std::pair<int, int> timer() {
    // A shown time is never -1, so a call that left its arguments unwritten would fail the
    // comparison.
    int minutes = -1, seconds = -1;
    data()->getLifeCountDownTime(minutes, seconds);
    return {minutes, seconds};
  }
  int64_t lives() { return data()->storeInfo[STORE_LIFE]; }
};

TEST_F(Lives, SpendingOneStartsAFiveMinuteCountDown) {
  EXPECT_TRUE(data()->costLife(1));
  EXPECT_EQ(lives(), 14);
  EXPECT_EQ(timer(), std::make_pair(5, 0));
  clock->advance(61);
  // 300 - 61 leaves 239 seconds, shown as 3:59.
  EXPECT_EQ(timer(), std::make_pair(3, 59));
}

TEST_F(Lives, CountDownAdvancesFromStoredState) {
  struct Case {
    int64_t lives, countdown, elapsed;
    int64_t livesAfter, countdownAfter;
    std::pair<int, int> shown;
  };
  const Case cases[] = {
      {10, 100, 350, 11, 50, {0, 50}},  // one whole interval, the rest below the count-down
      {10, 100, 400, 12, 300, {5, 0}},  // and exactly one more
      {10, 100, 99, 10, 1, {0, 1}},       {10, 100, 100, 11, 300, {5, 0}},
      {14, 30, 30, 15, 0, {0, 0}},         // the last life stops the count-down
      {3, 200, 100000, 15, 0, {0, 0}},     // a long absence caps at 15
      {10, 100, -5000, 10, 100, {1, 40}},  // a clock set back gains and loses nothing
      {15, 120, 10, 15, 0, {0, 0}},        // full lives clear a stale count-down
  };
  for (const auto& c : cases) {
    auto* d = data();
    d->storeInfo[STORE_LIFE] = c.lives;
    d->storeInfo[STORE_LIFE_COUNTDOWN] = c.countdown;
    // Elapsed time is measured from this moment, so each row starts afresh although the clock runs
    // on from row to row. In the first row 100 of the 350 seconds finish the count-down and give
    // life 11; the other 250 come off a new 300 and leave 50.
    d->storeInfo[STORE_LIFE_TIME] = clock->now();
    clock->advance(c.elapsed);
    EXPECT_EQ(timer(), c.shown) << c.lives << " lives, " << c.countdown << " s, +" << c.elapsed;
    EXPECT_EQ(lives(), c.livesAfter);
    EXPECT_EQ(d->storeInfo[STORE_LIFE_COUNTDOWN], c.countdownAfter);
    // Holds for the clock set back as well: the saved time follows it, and later seconds count
    // from there.
    EXPECT_EQ(d->storeInfo[STORE_LIFE_TIME], clock->now());
  }
}

TEST_F(Lives, RefillOnePerIntervalAcrossARestart) {
  ASSERT_TRUE(data()->costLife(3));
  clock->advance(299);
  EXPECT_EQ(timer(), std::make_pair(0, 1));
  EXPECT_EQ(lives(), 12);
  clock->advance(1);
  EXPECT_EQ(timer(), std::make_pair(5, 0));
  EXPECT_EQ(lives(), 13);

  restart();
  clock->advance(300);
  EXPECT_EQ(timer(), std::make_pair(5, 0));
  EXPECT_EQ(lives(), 14);
  clock->advance(300);
  EXPECT_EQ(timer(), std::make_pair(0, 0));
  EXPECT_EQ(lives(), 15);
  EXPECT_EQ(restart()->storeInfo[STORE_LIFE_COUNTDOWN], 0);
}

TEST_F(Lives, SpendingWhileCountingDownKeepsTheRunningCountDown) {
  data()->costLife(1);
  clock->advance(100);
  data()->costLife(1);
  // 300 - 100 = 200 seconds: the second spend must not start the five minutes again.
  EXPECT_EQ(timer(), std::make_pair(3, 20));
  EXPECT_EQ(lives(), 13);
}

TEST_F(Lives, RefusedWithoutEnoughAndPurchases) {
  auto* d = data();
  EXPECT_FALSE(d->costLife(16));
  EXPECT_EQ(lives(), 15);
  EXPECT_TRUE(d->costLife(15));
  EXPECT_FALSE(d->isHaveLife());
  EXPECT_FALSE(d->costLife(1));

  // One below full, so the first purchase fills up and the second must stay at 15.
  d->storeInfo[STORE_LIFE] = 14;
  d->purchaseOneLife();
  EXPECT_EQ(lives(), 15);
  d->purchaseOneLife();
  EXPECT_EQ(lives(), 15);
  d->storeInfo[STORE_LIFE] = 2;
  d->purchaseFullLife();
  EXPECT_EQ(restart()->storeInfo[STORE_LIFE], 15);
}
