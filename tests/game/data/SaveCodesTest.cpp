/*
 * Pins down the saved form of records: a code's tag followed by its text, encoded as base64 and
 * kept under "data" plus the code's number. Raw values planted under those keys show what loading
 * makes of empty, foreign and damaged records. The later tests turn the maps into item lists such
 * as "1|15;" and back, and count the error lines that bad items cause.
 */
#include <set>

#include "data/Encryption.h"
#include "game/data/DataHandleFixture.h"
#include "support/LogCapture.h"

namespace {

using Code = DataHandle::EncryptionCode;

// An empty text passes, which is why the tag test checks the sizes as well.
bool isLowerAlnum(const std::string& text) {
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

TEST(SaveCodeTags, AreFixedDistinctLowercaseTexts) {
  std::set<std::string> seen;
  for (int code = 0; code < DataHandle::kEncryptionCodeCount; ++code) {
    const std::string& tag = DataHandle::tagOf(Code(code));
    EXPECT_TRUE(isLowerAlnum(tag)) << tag;
    // The boolean form sets "true" between two tags, so the word must not come from a tag.
    EXPECT_EQ(tag.find("true"), std::string::npos) << tag;
    if (code == 0)
      EXPECT_EQ(tag.size(), 4u);
    else
      EXPECT_TRUE(tag.size() >= 7 && tag.size() <= 10) << tag;
    seen.insert(tag);
  }
  // The set drops duplicates, so an equal size proves that no two codes share a tag. A shared tag
  // would let one code's record be accepted under another's key.
  EXPECT_EQ(seen.size(), size_t(DataHandle::kEncryptionCodeCount));
  // A number with no code gets an empty text at either end.
  EXPECT_EQ(DataHandle::tagOf(Code(22)), "");
  EXPECT_EQ(DataHandle::tagOf(Code(-1)), "");
}

class SaveCodes : public DataHandleFixture {
 protected:
  // Goes past the save methods, so a test can plant a value with a wrong tag or none.
  void storeRaw(int code, const std::string& value) { store()->setStringForKey("data" + std::to_string(code), value); }
  std::string tag(int code) { return DataHandle::tagOf(Code(code)); }
};

TEST_F(SaveCodes, StringRecordIsBase64OfTagAndTextUnderDataKey) {
  for (int code = 0; code < DataHandle::kEncryptionCodeCount; ++code) {
    // The text differs from code to code, so a record saved under the wrong key would show.
    std::string text = "1|" + std::to_string(code) + ";";
    data()->saveStringByKey(Code(code), text);
    EXPECT_EQ(store()->getStringForKey("data" + std::to_string(code)), Encryption::Encode(tag(code) + text));
    EXPECT_EQ(data()->loadStringByKey(Code(code)), text);
  }
}

TEST_F(SaveCodes, TagTestDecidesBetweenRecordAndAbsent) {
  auto* d = data();
  const int code = DataHandle::SAVE_STORE;
  // stored is the raw value under the key, loaded the text expected back, and reported tells
  // whether exactly one error is due.
  struct Case {
    std::string stored;
    std::string loaded;
    bool reported;
  };
  const Case cases[] = {
      {"", "", false},                             // never written
      {Encryption::Encode(tag(code)), "", false},  // exactly the tag: an empty record
      {Encryption::Encode(tag(code) + "1|9;"), "1|9;", false},
      {Encryption::Encode(tag(code) + "1|9;") + "*junk", "1|9;", false},  // early stop keeps the record
      {Encryption::Encode("xx" + tag(code) + "1|9;"), "", true},          // tag not at the start
      {Encryption::Encode(tag(4) + "1|9;"), "", true},                    // another code's tag
      {Encryption::Encode(tag(code).substr(0, 3)), "", true},             // shorter than the tag
      {"!!!!", "", true},
  };
  for (const auto& c : cases) {
    storeRaw(code, c.stored);
    // A new capture for each row, so that the count covers this row's load only.
    LogCapture log;
    EXPECT_EQ(d->loadStringByKey(Code(code)), c.loaded) << c.stored;
    EXPECT_EQ(log.errors.size(), c.reported ? 1u : 0u) << c.stored;
    if (c.reported) {
      // The EXPECT above lets the test run on; this stops it before errors[0] is read from an
      // empty list.
      ASSERT_FALSE(log.errors.empty());
      EXPECT_NE(log.errors[0].find("\"data3\""), std::string::npos) << log.errors[0];
    }
  }
}

TEST_F(SaveCodes, IntegerForm) {
  const Code code = Code(7);
  for (int value : {0, 42, -7, 2147483647}) {
    data()->saveIntegerByKey(code, value);
    EXPECT_EQ(data()->loadIntegerByKey(code), value);
  }
  // Leading digits count and the rest is dropped; with no digit in front the value is 0.
  storeRaw(7, Encryption::Encode(tag(7) + "12abc"));
  EXPECT_EQ(data()->loadIntegerByKey(code), 12);
  storeRaw(7, Encryption::Encode(tag(7) + "abc"));
  EXPECT_EQ(data()->loadIntegerByKey(code), 0);
  storeRaw(7, Encryption::Encode(tag(7) + "99999999999"));  // damaged: held at the limit, not wrapped
  EXPECT_EQ(data()->loadIntegerByKey(code), 2147483647);
  // Loading a record with another code's tag logs an error, which is expected here and not
  // checked.
  LogCapture quiet;
  storeRaw(7, Encryption::Encode(tag(8) + "42"));
  EXPECT_EQ(data()->loadIntegerByKey(code), 0);
}

TEST_F(SaveCodes, BooleanForm) {
  const Code code = Code(9);
  data()->saveBoolByKey(code, true);
  EXPECT_EQ(store()->getStringForKey("data9"), Encryption::Encode(tag(9) + "true" + tag(9)));
  EXPECT_TRUE(data()->loadBoolByKey(code));
  data()->saveBoolByKey(code, false);
  EXPECT_FALSE(data()->loadBoolByKey(code));

  // Each of these texts begins with the right tag, so only what follows it decides the value.
  const std::pair<std::string, bool> cases[] = {
      {tag(9) + "false" + tag(9), false},
      {tag(9) + "true" + tag(9), true},
      {tag(9) + "xtrue", false},  // "true" must follow the tag directly
      {tag(9), false},
  };
  for (const auto& [plain, expected] : cases) {
    storeRaw(9, Encryption::Encode(plain));
    EXPECT_EQ(data()->loadBoolByKey(code), expected) << plain;
  }
  LogCapture quiet;
  storeRaw(9, Encryption::Encode(tag(10) + "true"));
  EXPECT_FALSE(data()->loadBoolByKey(code));
}

TEST_F(SaveCodes, RecordTextsSkipZeroEntriesAndKeepNegatives) {
  auto* d = data();
  // Whole maps are assigned, which also removes the lives that the first start put in.
  d->toolUnlockInfo = {{TOOL_HAMMER, true}, {TOOL_ROW, false}, {TOOL_COLOR, true}};
  d->toolCountInfo = {{TOOL_HAMMER, 3}, {TOOL_COLUMN, 0}, {TOOL_BOMB, -2}};
  d->storeInfo = {{STORE_LIFE, 15}, {STORE_GEMS, 0}, {STORE_LIFE_TIME, 4102444800}};  // 2100: past 32 bits
  d->dailyRewardInfo = {{1, 1766500000}, {2, 0}};
  // Unlock items hold the id alone, so an entry that is false has to be left out: a "3;" would
  // read back as unlocked.
  EXPECT_EQ(d->getToolUnlockInfoString(), "1;5;");
  EXPECT_EQ(d->getToolCountInfoString(), "1|3;4|-2;");
  EXPECT_EQ(d->getStoreInfoString(), "1|15;3|4102444800;");
  EXPECT_EQ(d->getDailyRewardInfoString(), "1|1766500000;");
}

TEST_F(SaveCodes, ParsingReadsItemsIntoMapsAndKeepsOthers) {
  auto* d = data();
  // Gems are missing from the text below and keep their 99: parsing writes over the map and does
  // not empty it. That is why the other maps are cleared first.
  d->storeInfo = {{STORE_GEMS, 99}};
  d->parseStoreString("1|12;3|4102444800;");
  EXPECT_EQ(d->storeInfo, (std::map<int, int64_t>{{1, 12}, {2, 99}, {3, 4102444800}}));

  d->toolCountInfo.clear();
  LogCapture log;
  // "1|4" may be the start of a longer number such as 1|42, so the item is dropped and not read as
  // 4.
  d->parseToolCountInfoString("2|5;4|-1;1|4");  // the last item lacks its ";": cut short
  EXPECT_EQ(d->toolCountInfo, (std::map<ToolType, int>{{TOOL_COLUMN, 5}, {TOOL_BOMB, -1}}));
  EXPECT_EQ(log.count("save record \"data2\" has 1 unreadable item(s), first \"1|4\""), 1);

  d->toolUnlockInfo.clear();
  d->parseToolUnlockInfoString("3;1;");
  EXPECT_EQ(d->toolUnlockInfo, (std::map<ToolType, bool>{{TOOL_HAMMER, true}, {TOOL_ROW, true}}));

  d->dailyRewardInfo.clear();
  d->parseDailyRewardInfoString("");
  EXPECT_TRUE(d->dailyRewardInfo.empty());
}

TEST_F(SaveCodes, DamagedItemsAreReportedOnceAndSkipped) {
  auto* d = data();
  d->toolCountInfo.clear();
  LogCapture log;
  // The four bad items are "x|4", the empty one between two separators, "2|" without a number, and
  // 99999999999, which is too large for an int count. The good items on both sides of them are
  // still read, and one error line covers all four.
  d->parseToolCountInfoString("1|3;x|4;;2|;3|99999999999;5|2;");
  EXPECT_EQ(d->toolCountInfo, (std::map<ToolType, int>{{TOOL_HAMMER, 3}, {TOOL_COLOR, 2}}));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("data2"), std::string::npos);
  EXPECT_NE(log.errors[0].find("4 unreadable"), std::string::npos) << log.errors[0];

  // Values at the ends of 64 bits are damage; adding to them would overflow.
  d->storeInfo.clear();
  // A second capture, so the error line from the first half is not counted again.
  LogCapture wide;
  // Items 2 and 3 are the two ends of 64 bits, and item 4 is 2^53 + 1, which a double cannot hold
  // exactly; all three are refused. Item 5 lies just below the 32-bit range and is kept.
  d->parseStoreString("1|5;2|9223372036854775807;3|-9223372036854775808;4|9007199254740993;5|-2147483649;");
  EXPECT_EQ(d->storeInfo, (std::map<int, int64_t>{{1, 5}, {5, -2147483649LL}}));
  ASSERT_EQ(wide.errors.size(), 1u);
  EXPECT_NE(wide.errors[0].find("3 unreadable"), std::string::npos) << wide.errors[0];
}
