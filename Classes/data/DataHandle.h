#pragma once
// The single owner of everything that outlives a run: the saved progress and
// economy, and the level catalogue read at start-up. Every change is written
// to the settings store and flushed at once (with the rest of its SaveGroup,
// when one is open); nothing is saved later.
//
// Two kinds of store entry: plain ones under readable keys ("unlock%d",
// "MaxLevelId", ...) and coded records under "data%d", each the Base64 of
// its code's integrity tag followed by the record text. A record that fails
// the tag test reads as empty.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/LevelRules.h"
#include "data/LevelStoreData.h"
#include "engine/base/Value.h"
#include "node/BoardTypes.h"

// Keys of DataHandle::storeInfo, saved under SAVE_STORE.
enum StoreKey : int32_t {
  STORE_LIFE = 1,
  STORE_GEMS = 2,
  STORE_LIFE_TIME = 3,       // when the life count-down was last advanced
  STORE_LIFE_COUNTDOWN = 4,  // seconds still to wait for the next life
  STORE_LUCK_SPIN_TIME = 5,  // time of the last free spin
  STORE_FREE_SPIN_COUNT = 6,
  STORE_PAID_SPIN_COUNT = 7,
  STORE_REWARD_INDEX = 8,  // the current daily-reward week, 1 for the first
};

class DataHandle {
 public:
  // Codes 0 - 21 each own a tag; only 1 - 4 carry the game's records.
  enum EncryptionCode : int32_t {
    SAVE_TOOL_UNLOCK = 1,
    SAVE_TOOL_COUNT = 2,
    SAVE_STORE = 3,
    SAVE_DAILY_REWARD = 4,
  };
  static constexpr int kEncryptionCodeCount = 22;

  static constexpr int kLevelCount = 158;
  static constexpr int kMostLives = 15;
  static constexpr int kLifeInterval = 300;  // seconds per life
  static constexpr int kRewardDays = 7;
  static constexpr int kMostStars = 3;
  static constexpr const char* kCatalogueFile = "data/MissionData.plist";

  // While one is open, the operations below save without flushing, and the
  // outermost group flushes them all as one commit when it closes: a killed
  // process keeps all of an action that changes several things (gems spent
  // on what they buy, a won level and the next one opened) or none of it.
  class SaveGroup {
   public:
    explicit SaveGroup(DataHandle& data) : data_(data) { ++data_.openSaveGroups; }
    ~SaveGroup() {
      if (--data_.openSaveGroups == 0) data_.commit();
    }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

   private:
    DataHandle& data_;
  };

  static DataHandle* getInstance();
  // Test-only: destroys the instance so the next getInstance() starts again
  // from the settings store and catalogue as they are then.
  static void resetForTests();

  // Store and records.
  void init();
  void initUserDefault();
  void initSetting();
  bool isHaveSaveFile();
  void saveStringByKey(EncryptionCode code);
  void saveStringByKey(EncryptionCode code, const std::string& text);
  std::string loadStringByKey(EncryptionCode code);
  void saveIntegerByKey(EncryptionCode code, int value);
  int loadIntegerByKey(EncryptionCode code);
  void saveBoolByKey(EncryptionCode code, bool value);
  bool loadBoolByKey(EncryptionCode code);
  // The fixed integrity tag of a code; empty for a code outside 0 - 21.
  static const std::string& tagOf(EncryptionCode code);

  std::string getToolUnlockInfoString();
  std::string getToolCountInfoString();
  std::string getStoreInfoString();
  std::string getDailyRewardInfoString();
  void parseToolUnlockInfoString(const std::string& text);
  void parseToolCountInfoString(const std::string& text);
  void parseStoreString(const std::string& text);
  void parseDailyRewardInfoString(const std::string& text);

  // One piece more than `text` has separators ("a,,b" -> a, "", b).
  static std::vector<std::string> split(const std::string& text, const std::string& separator);

  // Level catalogue. A level without a record (outside 1 - 158, or missing
  // from the file) answers like an empty one.
  void initLevelInfo();
  const LevelInfo& getLevelInfo(int level) const;
  std::vector<CandyType> getLevelRandomTypes(int level) const;
  CandyType randomCandyType(int level, const std::vector<CandyType>& excluded) const;
  bool isTarget(int level, GoalType goal) const;
  // kind 1: "dropCols", 2: "bubbleDropCols", 3: "cakeDropCols"; `col` is 0-based.
  bool isDropWithCol(int kind, int level, int col) const;
  bool isDrop(int level) const;
  // The answers of the three above for one level, to keep for its play.
  LevelRules getLevelRules(int level) const;

  // Levels.
  void initLevelData();
  bool unlockLevel(int level);
  void saveLevelData(int level);
  bool nextLevel();
  void saveDataAfterEnd();

  // Lives.
  bool isHaveLife();
  bool costLife(int n);
  void purchaseOneLife();
  void purchaseFullLife();
  void getLifeCountDownTime(int& minutes, int& seconds);

  // Gems and props.
  void purchaseGems(int n);
  bool costGems(int n);
  bool isUnlockProps(ToolType tool);
  void unlockProps(ToolType tool, int n);
  void purchaseToolCount(ToolType tool, int n);
  void spendToolCount(ToolType tool, int n);

  // Lucky spin.
  bool isFreeLuckSpin();
  void saveLuckSpinTime();
  int getLuckSpinCount(bool free);
  void addLuckSpinCount(bool free);

  // Daily reward.
  bool isDailyReward();
  int getRewardDay();
  int getRewardIndex();

  // Settings and flags.
  void switchSoundOn();
  // Flips and saves the music switch; MusicDefine::switchBgmOn makes the music follow.
  void switchBgmOn();
  bool isNewUser();
  void setUserStatus(bool isNew);
  bool getNewComerHelp();
  bool getNewComerHelp(int level);
  void setNewComerHelp();

  // Time.
  int64_t getCurrTimeSec();
  // Calendar days from t2 to t1 in local time; positive when t1 is on a later day.
  int getDiffDay(int64_t t1, int64_t t2);

  // A snapshot for automation's state dump: lives, gems, flags, every map
  // (zero entries left out, as in the records) and all levels. Changes nothing.
  engine::Value describeState();

  int getGameVersion() const { return gameVersion; }
  int getLevelInd() const { return levelInd; }
  void setLevelInd(int value) { levelInd = value; }
  int getMaxLevelId() const { return maxLevelId; }
  void setMaxLevelId(int value) { maxLevelId = value; }
  bool getFacebookLogin() const { return facebookLogin; }
  void setFacebookLogin(bool value) { facebookLogin = value; }
  bool getSoundOn() const { return soundOn; }
  bool getBgmOn() const { return bgmOn; }

  // The working copy of the saved state; changed through the operations
  // above, which save it at once. Subscripting a missing key reads 0.
  // Times are 64-bit so that they survive 2038.
  std::map<int, int64_t> dailyRewardInfo;  // day 1 - 7 -> time it was taken
  std::map<ToolType, bool> toolUnlockInfo;
  std::map<ToolType, int> toolCountInfo;
  std::map<int, LevelInfo> levelInfos;
  bool catalogueRead = false;        // the catalogue file gave a dictionary of levels
  std::map<int, int64_t> storeInfo;  // StoreKey -> value
  std::map<int, LevelStoreData> levelStoreData;
  int gameVersion = 0;
  int levelInd = 0;
  int maxLevelId = 1;
  bool facebookLogin = false;
  bool soundOn = true;
  bool bgmOn = true;

 private:
  DataHandle() = default;
  DataHandle(const DataHandle&) = delete;
  DataHandle& operator=(const DataHandle&) = delete;

  // Flushes the store, unless a SaveGroup is open.
  void commit();
  void firstStart();
  // Brings every saved number back inside what it can mean, one line each.
  void clampSavedRecords();
  static int clampedResult(int level, int result);
  void repairSkippedUnlock(int wonLevel);
  void clearRewardDays();
  int takeRewardDay(int day, int64_t now);
  // The decoded text under a code after its tag; false when it fails the tag test.
  bool loadTagged(EncryptionCode code, std::string& rest);

  int openSaveGroups = 0;
};
