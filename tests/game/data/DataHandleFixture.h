#pragma once
// A DataHandle on a fresh settings store in a temp directory, the test
// catalogue overlay of tests/data/game, and a fixed wall clock.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "data/DataHandle.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

class DataHandleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<engine::FixedClock>(localTime(2026, 3, 4, 12));  // a Wednesday
    engine::Clock::set(clock);
    engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_TEST_DATA "/game/"});
    openStore();
    DataHandle::resetForTests();
  }

  void TearDown() override {
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::Clock::set(nullptr);
  }

  DataHandle* data() { return DataHandle::getInstance(); }

  // Quits and starts again: the in-memory state is gone, the store file is read anew.
  DataHandle* restart() {
    DataHandle::resetForTests();
    engine::UserDefault::destroyInstance();
    openStore();
    return data();
  }

  engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

  // A time in the local time zone, so calendar tests hold in any zone.
  static int64_t localTime(int year, int month, int day, int hour, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return int64_t(std::mktime(&tm));
  }

  std::shared_ptr<engine::FixedClock> clock;
  TempDir dir;

 private:
  void openStore() { engine::UserDefault::getInstance()->open(dir.file("UserDefault.sqlite")); }
};
