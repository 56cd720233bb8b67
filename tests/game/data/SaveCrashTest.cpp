// A player's process killed at random moments while it buys, spends and
// wins: after every kill the store opens, passes SQLite's integrity check,
// and holds every change whose save had returned.
//
// The child reports the number of each step once its saves have returned.
// What the store should hold is worked out by playing the same steps again,
// with the same seed, on a copy of the store as the round found it: after a
// kill with step k reported the store must read as after step k, or after
// step k + 1, whose commit may have landed before the kill. Any other state
// is a torn step (part of one step saved) or lost steps.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "ccbnode/AddLifeNode.h"
#include "data/DailyRewardPrizes.h"
#include "data/ShopOffers.h"
#include "game/data/DataHandleFixture.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 200;
constexpr unsigned kSeed = 18;
// One round in five is killed at any moment from its start, the others at
// any moment of their steps once the start-up has reported.
constexpr int kStartUpKillEvery = 5;
constexpr int kMostMicrosecondsToStartUpKill = 12000;
constexpr int kMostMicrosecondsOfSteps = 6000;

// One thing a player does that saves, drawn from `random` and done the way
// the game's screens do it, in a save group where they open one.
void playStep(DataHandle& data, engine::FixedClock& clock, std::mt19937& random) {
  const auto tool = ToolType(1 + random() % 5);
  const int amount = int(random() % 600);
  const int kind = int(random() % 9);
  std::optional<DataHandle::SaveGroup> saving;
  if (kind == 1 || kind == 3 || kind == 5 || kind == 8) saving.emplace(data);
  switch (kind) {
    case 0:  // a gem pack bought
      data.purchaseGems(10 + amount);
      break;
    case 1:  // props bought with gems
      if (data.costGems(findPropOffer(tool)->price)) data.purchaseToolCount(tool, kPropsPerPurchase);
      break;
    case 2:  // a prop used on the board
      if (data.toolCountInfo[tool] > 0) data.spendToolCount(tool, 1);
      break;
    case 3:  // lives bought with gems
      if (amount % 2 == 0) {
        if (data.costGems(AddLifeNode::kOneLifeGems)) data.purchaseOneLife();
      } else if (data.costGems(AddLifeNode::kFullLivesGems)) {
        data.purchaseFullLife();
      }
      break;
    case 4:  // a level lost
      data.costLife(1);
      break;
    case 5: {  // a level won: the highest one, moving on, or one played again
      const int level = amount % 2 ? data.getMaxLevelId() : 1 + amount % data.getMaxLevelId();
      data.setLevelInd(level);
      if (level != DataHandle::kLevelCount) data.nextLevel();
      data.levelStoreData[level].result = 1 + amount % 3;
      data.saveLevelData(level);
      break;
    }
    case 6:  // a prop given by a level
      if (!data.isUnlockProps(tool)) data.unlockProps(tool, amount % 4);
      break;
    case 7: {  // time passes: lives come back
      clock.advance(amount);
      int minutes = 0, seconds = 0;
      data.getLifeCountDownTime(minutes, seconds);
      break;
    }
    case 8:  // the next day's reward
      clock.advance(24 * 3600);
      if (int day = data.getRewardDay()) grantPrize(dailyRewardPrize(day, data.getRewardIndex()));
      break;
  }
}

// Everything that outlives a run, as the start-up reads it; the level being
// played is not saved.
engine::Value savedState(DataHandle& data) {
  engine::Value state = data.describeState();
  state.asDict().erase("levelInd");
  return state;
}

void quit() {
  DataHandle::resetForTests();
  engine::UserDefault::destroyInstance();
}

// Opens the store and reads it as the game's start does.
DataHandle& startGame(const std::string& path) {
  engine::UserDefault::getInstance()->open(path);
  DataHandle::resetForTests();
  return *DataHandle::getInstance();
}

std::string integrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    else
      answer = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return answer;
}

void copyStore(const std::string& from, const std::string& to) {
  for (const char* suffix : {"", "-wal"}) {
    fs::remove(to + suffix);
    if (fs::exists(from + suffix)) fs::copy_file(from + suffix, to + suffix);
  }
}

// Where two saved states differ, one "path: found / expected" a line.
void describeDifferences(const engine::Value& found, const engine::Value& expected, const std::string& path,
                         std::string& out) {
  if (found.isDict() && expected.isDict()) {
    std::set<std::string> keys;
    for (const auto& entry : found.asDict()) keys.insert(entry.first);
    for (const auto& entry : expected.asDict()) keys.insert(entry.first);
    for (const auto& key : keys) describeDifferences(found[key], expected[key], path + "/" + key, out);
  } else if (found != expected) {
    out += "\n  " + path + ": " + found.toJson() + " / " + expected.toJson();
  }
}

bool anyDamagedFile(const TempDir& dir) {
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  return false;
}

}  // namespace

using SaveCrash = DataHandleFixture;

TEST_F(SaveCrash, EveryReturnedSaveSurvivesAKill) {
  quit();            // the child must not share the fixture's connection
  LogCapture quiet;  // the test catalogue's gaps, at every start
  const std::string live = dir.file("UserDefault.sqlite"), roundStart = dir.file("round-start.sqlite");
  // Each round starts after the latest time the one before can have reached,
  // so the clock never runs back and no saved time lies in the future.
  int64_t roundClock = clock->now();
  std::mt19937 killTimes(kSeed);
  long reportedSteps = 0, stepsLanded = 0, stepsLost = 0;
  int tornRounds = 0, killsInStartUp = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const unsigned roundSeed = kSeed * 1000u + unsigned(round);
    copyStore(live, roundStart);

    clock->set(roundClock);
    ChildProcess child([&](int fd) {
      DataHandle& data = startGame(live);
      std::mt19937 random(roundSeed);
      ChildProcess::tell(fd, 0);
      for (int32_t step = 1;; ++step) {
        playStep(data, *clock, random);
        ChildProcess::tell(fd, step);
      }
    });
    ASSERT_TRUE(child.started());
    int32_t reported = -1;
    if (round % kStartUpKillEvery == 0) {
      usleep(useconds_t(killTimes() % kMostMicrosecondsToStartUpKill));
    } else {
      ASSERT_TRUE(child.read(reported));
      usleep(useconds_t(killTimes() % kMostMicrosecondsOfSteps));
    }
    child.kill();
    for (int32_t message = 0; child.read(message, 0);) reported = message;
    reportedSteps += std::max(reported, 0);
    killsInStartUp += reported < 0;

    ASSERT_EQ(integrityOf(live), "ok");

    // The same steps again, on the store as the round found it.
    clock->set(roundClock);
    DataHandle& replay = startGame(roundStart);
    std::mt19937 random(roundSeed);
    std::vector<engine::Value> states{savedState(replay)};
    for (int step = 1; step <= reported + 1; ++step) {
      playStep(replay, *clock, random);
      states.push_back(savedState(replay));
    }
    quit();
    const int64_t latestClock = clock->now();

    // Read at the latest time the child can have reached: the start-up holds
    // saved times that lie in the future back to now.
    const engine::Value found = savedState(startGame(live));
    quit();
    roundClock = latestClock + 1;
    ASSERT_FALSE(anyDamagedFile(dir)) << "the store was taken for damaged and set aside";

    const int mustHold = std::max(reported, 0);
    int matched = -1;  // the latest step whose state the store holds
    for (int step = int(states.size()) - 1; step >= 0 && matched < 0; --step)
      if (states[size_t(step)] == found) matched = step;
    if (matched < 0) {
      ++tornRounds;
      std::string differences;
      describeDifferences(found, states[size_t(mustHold)], "", differences);
      ADD_FAILURE() << "the store holds no state the steps passed through; step " << reported
                    << " reported, found / expected:" << differences;
      continue;
    }
    if (matched > mustHold && states[size_t(matched)] != states[size_t(mustHold)]) ++stepsLanded;
    if (matched < mustHold) {
      stepsLost += mustHold - matched;
      ADD_FAILURE() << "step " << reported << " was reported saved, the store holds step " << matched;
    }
  }
  std::printf(
      "[ figures  ] %d kills (%d during the start-up), %ld reported steps checked, %ld lost, %d torn; "
      "%ld kills after an unreported step had landed\n",
      kKills, killsInStartUp, reportedSteps, stepsLost, tornRounds, stepsLanded);
}

TEST_F(SaveCrash, AGroupReachesTheStoreWholeWhenTheOutermostCloses) {
  auto* d = data();
  d->purchaseGems(500);
  const std::string path = dir.file("UserDefault.sqlite");
  auto committed = [&path](const char* key) {  // as another connection reads the file
    engine::UserDefault reader;
    reader.open(path);
    return reader.getStringForKey(key);
  };
  const std::string gemsBefore = committed("data3"), propsBefore = committed("data2");
  {
    DataHandle::SaveGroup outer(*d);
    {
      DataHandle::SaveGroup inner(*d);
      EXPECT_TRUE(d->costGems(100));
    }
    d->purchaseToolCount(TOOL_BOMB, 3);
    EXPECT_EQ(committed("data3"), gemsBefore);
    EXPECT_EQ(committed("data2"), propsBefore);
  }
  EXPECT_NE(committed("data3"), gemsBefore);
  EXPECT_NE(committed("data2"), propsBefore);
  d = restart();
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 400);
  EXPECT_EQ(d->toolCountInfo[TOOL_BOMB], 3);
}
