/*
 * Covers what DataHandle makes of the store at start-up: a fresh install, a full second start,
 * records that are damaged or lack their flag, and numbers out of range. The start-up runs inside
 * the first data() call, or inside restart(), which calls data() itself. So a test plants raw keys
 * through store() and flushes them first, and a LogCapture has to exist before that call to see
 * its messages.
 */
#include "data/Encryption.h"
#include "game/data/DataHandleFixture.h"
#include "support/LogCapture.h"

using StartUp = DataHandleFixture;

TEST_F(StartUp, FreshInstallHasFullLivesAndNothingElse) {
  // Must come before data(), whose first start sets this flag. store() opens no DataHandle.
  EXPECT_FALSE(store()->getBoolForKey("isHaveSaveFileXml", false));
  auto* d = data();
  EXPECT_TRUE(d->isHaveSaveFile());
  EXPECT_EQ(d->storeInfo[STORE_LIFE], 15);
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 0);
  EXPECT_TRUE(d->toolCountInfo.empty());
  EXPECT_TRUE(d->toolUnlockInfo.empty());
  EXPECT_TRUE(d->dailyRewardInfo.empty());
  // The first start has already saved its lives. Gems at 0 are left out of the text.
  EXPECT_EQ(d->loadStringByKey(DataHandle::SAVE_STORE), "1|15;");
  EXPECT_EQ(d->getMaxLevelId(), 1);
  EXPECT_EQ(d->getLevelInd(), 0);
  EXPECT_TRUE(d->levelStoreData[1].isUnlocked);
  EXPECT_FALSE(d->levelStoreData[2].isUnlocked);
  EXPECT_TRUE(d->getSoundOn());
  EXPECT_TRUE(d->getBgmOn());
  EXPECT_FALSE(d->getFacebookLogin());
  EXPECT_TRUE(d->isNewUser());
}

TEST_F(StartUp, SecondStartReadsEverythingBack) {
  auto* d = data();
  d->purchaseGems(250);
  d->costLife(2);
  d->unlockProps(TOOL_BOMB, 3);
  d->purchaseToolCount(TOOL_HAMMER, 1);
  d->getRewardDay();
  d->unlockLevel(2);
  d->levelStoreData[1].result = 3;
  d->saveLevelData(1);
  d->switchSoundOn();
  d->setUserStatus(false);
  d->setLevelInd(2);
  d->setNewComerHelp();
  d->setFacebookLogin(true);
  // Copies, because restart() drops the instance that owns the maps. From here to the end of the
  // test the local name also hides the fixture's store().
  const auto store = d->storeInfo;
  const auto counts = d->toolCountInfo;
  const auto days = d->dailyRewardInfo;

  d = restart();
  EXPECT_EQ(d->storeInfo, store);
  EXPECT_EQ(d->storeInfo[STORE_LIFE], 13);
  EXPECT_EQ(d->toolCountInfo, counts);
  EXPECT_TRUE(d->isUnlockProps(TOOL_BOMB));
  // Buying a prop adds to its count but does not unlock it.
  EXPECT_FALSE(d->isUnlockProps(TOOL_HAMMER));
  EXPECT_EQ(d->dailyRewardInfo, days);
  EXPECT_EQ(d->getMaxLevelId(), 2);
  EXPECT_TRUE(d->levelStoreData[2].isUnlocked);
  EXPECT_EQ(d->levelStoreData[1].result, 3);
  EXPECT_FALSE(d->getSoundOn());
  EXPECT_FALSE(d->isNewUser());
  // The help was marked while level 2 was being played; after the restart the current level is 0,
  // so 2 is passed in.
  EXPECT_TRUE(d->getNewComerHelp(2));
  // Not saved: the level being played and the social login belong to one run.
  EXPECT_EQ(d->getLevelInd(), 0);
  EXPECT_FALSE(d->getFacebookLogin());
}

TEST_F(StartUp, DamagedRecordLosesOnlyItsOwnPart) {
  data()->purchaseGems(40);
  data()->purchaseToolCount(TOOL_ROW, 2);
  // This text does not begin with the tag of its code, so the whole prop record is refused. The
  // gems lie under another key and must survive.
  store()->setStringForKey("data2", Encryption::Encode("tampered2|99;"));
  store()->flush();

  LogCapture log;
  auto* d = restart();
  EXPECT_TRUE(d->toolCountInfo.empty());
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 40);
  bool reported = false;
  // The start-up may log other lines too, so this looks for one match among all of them.
  for (const auto& line : log.errors) reported |= line.find("\"data2\" fails its integrity check") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(StartUp, WonLevels98And128OpenTheirNextLevel) {
  for (int level : {98, 128}) {
    store()->setBoolForKey("unlock" + std::to_string(level), true);
    // A result above 0 is what marks the level as won; unlocked alone is not enough, as the next
    // test shows.
    store()->setIntegerForKey("result" + std::to_string(level), 2);
  }
  store()->setIntegerForKey("MaxLevelId", 128);
  store()->setBoolForKey("unlock60", true);  // a won level elsewhere is not touched
  store()->setIntegerForKey("result60", 1);
  store()->flush();
  auto* d = data();
  EXPECT_TRUE(d->levelStoreData[99].isUnlocked);
  EXPECT_TRUE(d->levelStoreData[129].isUnlocked);
  EXPECT_FALSE(d->levelStoreData[61].isUnlocked);
  EXPECT_EQ(d->getMaxLevelId(), 129);
  // The repair has to reach the store as well, not just the maps in memory.
  EXPECT_TRUE(store()->getBoolForKey("unlock99", false));
  EXPECT_EQ(store()->getIntegerForKey("MaxLevelId", 0), 129);
}

TEST_F(StartUp, NoRepairWithoutAWin) {
  // Level 98 is open and the highest, but has no saved result, so it does not count as won and 99
  // stays closed.
  store()->setBoolForKey("unlock98", true);
  store()->setIntegerForKey("MaxLevelId", 98);
  store()->flush();
  auto* d = data();
  EXPECT_FALSE(d->levelStoreData[99].isUnlocked);
  EXPECT_EQ(d->getMaxLevelId(), 98);
}

TEST_F(StartUp, MaxLevelIdOutsideTheLevelsIsBroughtBack) {
  // Above the last level, 158, so the value is brought down to it and the error names the 400 that
  // was found.
  store()->setIntegerForKey("MaxLevelId", 400);
  store()->flush();
  LogCapture log;
  EXPECT_EQ(data()->getMaxLevelId(), 158);
  bool reported = false;
  for (const auto& line : log.errors) reported |= line.find("\"MaxLevelId\" 400") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(StartUp, StateSnapshotForAutomation) {
  auto* d = data();
  d->purchaseGems(30);
  d->unlockProps(TOOL_ROW, 2);
  d->setLevelInd(1);
  d->setNewComerHelp();
  d->levelStoreData[1].result = 3;
  // Compared after the snapshot: describeState must not add entries to the map, as reading a
  // missing id with [] would.
  const auto storeBefore = d->storeInfo;
  engine::Value state = d->describeState();
  EXPECT_EQ(d->storeInfo, storeBefore);
  EXPECT_EQ(state["lives"].asInt(), 15);
  EXPECT_EQ(state["gems"].asInt(), 30);
  EXPECT_EQ(state["lifeCountdown"].asInt(), 0);
  // Objects are keyed by the id as text, while the unlocked props are a plain list of ids.
  EXPECT_EQ(state["tools"].toJson(), R"({"3":2})");
  EXPECT_EQ(state["toolsUnlocked"].toJson(), "[3]");
  EXPECT_EQ(state["store"].toJson(), R"({"1":15,"2":30})");
  EXPECT_EQ(state["dailyReward"].toJson(), "{}");
  EXPECT_EQ(state["newComerHelp"].toJson(), "[1]");
  EXPECT_EQ(state["levels"]["1"].toJson(), R"({"result":3,"unlocked":true})");
  // All levels are listed, including those never opened.
  EXPECT_EQ(state["levels"].asDict().size(), 158u);
  EXPECT_TRUE(state["isNewUser"].asBool());
  // The types are checked too, so that a number does not turn into a bool, or a bool into a
  // number, for whoever reads the snapshot.
  EXPECT_EQ(state["levelInd"].getType(), engine::Value::Type::Integer);
  EXPECT_EQ(state["soundOn"].getType(), engine::Value::Type::Bool);
}

TEST_F(StartUp, RecordsWithoutTheirFlagAreKeptNotStartedOver) {
  // A flag that is missing and one stored as false must both lead to the same result when a valid
  // record is there.
  for (bool flagWritten : {false, true}) {
    SCOPED_TRACE(flagWritten ? "flag false" : "flag missing");
    if (flagWritten) store()->setBoolForKey("isHaveSaveFileXml", false);
    store()->setStringForKey("data3", Encryption::Encode(DataHandle::tagOf(DataHandle::SAVE_STORE) + "1|7;2|40;"));
    store()->flush();
    LogCapture log;
    // restart() and not data(), since in the second pass a DataHandle already exists and would not
    // read the store again.
    auto* d = restart();
    EXPECT_EQ(d->storeInfo[STORE_LIFE], 7);
    EXPECT_EQ(d->storeInfo[STORE_GEMS], 40);
    // The record is unchanged: a first start would have replaced it with "1|15;".
    EXPECT_EQ(d->loadStringByKey(DataHandle::SAVE_STORE), "1|7;2|40;");
    EXPECT_TRUE(store()->getBoolForKey("isHaveSaveFileXml", false));
    EXPECT_EQ(log.count("\"isHaveSaveFileXml\" is not set, but saved records are"), 1);
    // Taken as set from then on: the next start says nothing.
    LogCapture again;
    restart();
    EXPECT_EQ(again.count("isHaveSaveFileXml"), 0);
    // An empty value reads as a record never written, so nothing of this pass is left for the
    // next.
    store()->setStringForKey("data3", "");
    store()->setBoolForKey("isHaveSaveFileXml", false);
    store()->flush();
  }
}

TEST_F(StartUp, RecordsThatFailTheirTagAreNoReasonToSkipTheFirstStart) {
  // The opposite case: without the right tag this is no saved record, so the first start goes
  // ahead and gives 15 lives, not 3.
  store()->setStringForKey("data3", Encryption::Encode("foreign1|3;"));
  store()->flush();
  auto* d = data();
  EXPECT_EQ(d->storeInfo[STORE_LIFE], 15);
  EXPECT_TRUE(d->isHaveSaveFile());
}

TEST_F(StartUp, SavedNumbersAreHeldToWhatTheyMean) {
  // Taken before the start-up, as saved times later than this must be brought back to it.
  const int64_t now = clock->now();
  // Builds a record with its proper tag, so that only the numbers in it are at fault.
  auto code = [](DataHandle::EncryptionCode c, const std::string& text) {
    return Encryption::Encode(DataHandle::tagOf(c) + text);
  };
  // With the flag set this is an ordinary start on existing records.
  store()->setBoolForKey("isHaveSaveFileXml", true);
  // Expected for each id: negative lives and gems become 0, the time 5000 seconds ahead becomes
  // now, and the count-down of 9000 is cut to one interval. Ids 5, 6 and 8 rise to 0, while 7 is
  // in range and keeps its 5.
  store()->setStringForKey("data3", code(DataHandle::SAVE_STORE, "1|-2;2|-2147483644;3|" + std::to_string(now + 5000) +
                                                                     ";4|9000;5|-1;6|-3;7|5;8|-1;42|-9;"));
  store()->setStringForKey("data2", code(DataHandle::SAVE_TOOL_COUNT, "1|-4;2|6;"));
  // Day 1 was stored a day ahead and is brought back to now; day 2 lies below 0 and becomes 0.
  store()->setStringForKey("data4", code(DataHandle::SAVE_DAILY_REWARD, "1|" + std::to_string(now + 86400) + ";2|-5;"));
  store()->setIntegerForKey("result5", 99999);
  store()->setIntegerForKey("result6", -3);
  store()->setIntegerForKey("result7", 2);
  store()->flush();

  LogCapture log;
  auto* d = data();
  EXPECT_EQ(d->storeInfo[STORE_LIFE], 0);
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 0);
  EXPECT_EQ(d->storeInfo[STORE_LIFE_TIME], now);
  EXPECT_EQ(d->storeInfo[STORE_LIFE_COUNTDOWN], DataHandle::kLifeInterval);
  EXPECT_EQ(d->storeInfo[STORE_LUCK_SPIN_TIME], 0);
  EXPECT_EQ(d->storeInfo[STORE_FREE_SPIN_COUNT], 0);
  EXPECT_EQ(d->storeInfo[STORE_PAID_SPIN_COUNT], 5);
  EXPECT_EQ(d->storeInfo[STORE_REWARD_INDEX], 0);
  EXPECT_EQ(d->storeInfo[42], -9);  // no version wrote it; nothing reads it
  EXPECT_EQ(d->toolCountInfo[TOOL_HAMMER], 0);
  EXPECT_EQ(d->toolCountInfo[TOOL_COLUMN], 6);
  EXPECT_EQ(d->dailyRewardInfo[1], now);
  EXPECT_EQ(d->dailyRewardInfo[2], 0);
  // Values go to the nearer end of 0 - 3: 99999 becomes 3, and -3 becomes 0.
  EXPECT_EQ(d->levelStoreData[5].result, 3);
  EXPECT_EQ(d->levelStoreData[6].result, 0);
  EXPECT_EQ(d->levelStoreData[7].result, 2);
  // Seven from "data3" (ids 1 to 6 and 8), one from "data2", two from "data4" and two level
  // results make 12. Values in range and the unknown id 42 are not reported.
  EXPECT_EQ(log.count(", outside "), 12);
  EXPECT_EQ(log.count("\"data3\" item 2 (gems) is -2147483644, outside 0 - 2147483647; using 0"), 1);
  EXPECT_EQ(log.count("\"result5\" is 99999, outside 0 - 3; using 3"), 1);
  EXPECT_EQ(log.count("\"data2\" item 1 (prop count) is -4"), 1);
}
