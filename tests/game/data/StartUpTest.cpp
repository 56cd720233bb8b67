/*
 * Checks what DataHandle holds after starting on an empty store, on the records of an earlier run,
 * and on damaged or inconsistent ones. Loading happens when the handle is created, so a test that
 * needs special contents writes them to store() and flushes before it calls data() or restart().
 * The last test covers describeState(), which gives the loaded state as one value for automation.
 */
#include "data/Encryption.h"
#include "game/data/DataHandleFixture.h"
#include "support/LogCapture.h"

using StartUp = DataHandleFixture;

TEST_F(StartUp, FreshInstallHasFullLivesAndNothingElse) {
  // This has to be asked before data(), because starting up creates the save file that the next
  // check finds.
  EXPECT_FALSE(store()->getBoolForKey("isHaveSaveFileXml", false));
  auto* d = data();
  EXPECT_TRUE(d->isHaveSaveFile());
  EXPECT_EQ(d->storeInfo[STORE_LIFE], 15);
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 0);
  EXPECT_TRUE(d->toolCountInfo.empty());
  EXPECT_TRUE(d->toolUnlockInfo.empty());
  EXPECT_TRUE(d->dailyRewardInfo.empty());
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
  // The result was written straight into the map, so it has to be saved explicitly.
  d->saveLevelData(1);
  d->switchSoundOn();
  d->setUserStatus(false);
  d->setLevelInd(2);
  d->setNewComerHelp();
  d->setFacebookLogin(true);
  // These are copies, because restart() replaces the handle they were read from. From here on the
  // local name store hides the fixture's store().
  const auto store = d->storeInfo;
  const auto counts = d->toolCountInfo;
  const auto days = d->dailyRewardInfo;

  d = restart();
  EXPECT_EQ(d->storeInfo, store);
  EXPECT_EQ(d->storeInfo[STORE_LIFE], 13);
  EXPECT_EQ(d->toolCountInfo, counts);
  EXPECT_TRUE(d->isUnlockProps(TOOL_BOMB));
  // Buying a hammer raises its count but does not unlock it.
  EXPECT_FALSE(d->isUnlockProps(TOOL_HAMMER));
  EXPECT_EQ(d->dailyRewardInfo, days);
  EXPECT_EQ(d->getMaxLevelId(), 2);
  EXPECT_TRUE(d->levelStoreData[2].isUnlocked);
  EXPECT_EQ(d->levelStoreData[1].result, 3);
  EXPECT_FALSE(d->getSoundOn());
  EXPECT_FALSE(d->isNewUser());
  EXPECT_TRUE(d->getNewComerHelp(2));
  // Not saved: the level being played and the social login belong to one run.
  EXPECT_EQ(d->getLevelInd(), 0);
  EXPECT_FALSE(d->getFacebookLogin());
}

TEST_F(StartUp, DamagedRecordLosesOnlyItsOwnPart) {
  data()->purchaseGems(40);
  data()->purchaseToolCount(TOOL_ROW, 2);
  // This is valid Base64, but the text does not begin with the tag of code 2, so the whole tool
  // count record is refused while the gems in their own record survive.
  store()->setStringForKey("data2", Encryption::Encode("tampered2|99;"));
  store()->flush();

  LogCapture log;
  auto* d = restart();
  EXPECT_TRUE(d->toolCountInfo.empty());
  EXPECT_EQ(d->storeInfo[STORE_GEMS], 40);
  bool reported = false;
  // All lines are searched, so the check does not depend on how many errors the start reports or
  // in which order.
  for (const auto& line : log.errors) reported |= line.find("\"data2\" fails its integrity check") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(StartUp, WonLevels98And128OpenTheirNextLevel) {
  // Both levels are won, with a result of 2, but the level after each is still locked. Starting up
  // opens 99 and 129, and the highest level moves from 128 to 129.
  for (int level : {98, 128}) {
    store()->setBoolForKey("unlock" + std::to_string(level), true);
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
  // The repair also reaches the store, not just the loaded data.
  EXPECT_TRUE(store()->getBoolForKey("unlock99", false));
  EXPECT_EQ(store()->getIntegerForKey("MaxLevelId", 0), 129);
}

TEST_F(StartUp, NoRepairWithoutAWin) {
  // Level 98 is open but has no result, so it does not count as won and 99 stays locked.
  store()->setBoolForKey("unlock98", true);
  store()->setIntegerForKey("MaxLevelId", 98);
  store()->flush();
  auto* d = data();
  EXPECT_FALSE(d->levelStoreData[99].isUnlocked);
  EXPECT_EQ(d->getMaxLevelId(), 98);
}

TEST_F(StartUp, MaxLevelIdOutsideTheLevelsIsBroughtBack) {
  store()->setIntegerForKey("MaxLevelId", 400);
  store()->flush();
  // The capture must exist before data() is called, because the value is reported while loading.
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
  // Looking up a missing key with operator[] adds it to a map, so the comparison after the
  // snapshot makes sure that describing the state leaves the store untouched.
  const auto storeBefore = d->storeInfo;
  engine::Value state = d->describeState();
  EXPECT_EQ(d->storeInfo, storeBefore);
  EXPECT_EQ(state["lives"].asInt(), 15);
  EXPECT_EQ(state["gems"].asInt(), 30);
  EXPECT_EQ(state["lifeCountdown"].asInt(), 0);
  // The keys are the tool numbers: the row prop is 3, with the 2 pieces that came with its
  // unlocking.
  EXPECT_EQ(state["tools"].toJson(), R"({"3":2})");
  EXPECT_EQ(state["toolsUnlocked"].toJson(), "[3]");
  EXPECT_EQ(state["store"].toJson(), R"({"1":15,"2":30})");
  EXPECT_EQ(state["dailyReward"].toJson(), "{}");
  EXPECT_EQ(state["newComerHelp"].toJson(), "[1]");
  EXPECT_EQ(state["levels"]["1"].toJson(), R"({"result":3,"unlocked":true})");
  // All 158 levels are listed, including the locked ones.
  EXPECT_EQ(state["levels"].asDict().size(), 158u);
  EXPECT_TRUE(state["isNewUser"].asBool());
  // The types are checked as well as the values, since JSON readers tell true from 1.
  EXPECT_EQ(state["levelInd"].getType(), engine::Value::Type::Integer);
  EXPECT_EQ(state["soundOn"].getType(), engine::Value::Type::Bool);
}
