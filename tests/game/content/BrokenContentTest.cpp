// The game on content broken in every way a reader meets: for each reader, a
// file missing, cut short, garbage, of the wrong types, with numbers out of
// range, or nested too deep. Each row checks that an error line names the
// file, and that the game does what that content allows: refuses the level
// and keeps the map, leaves the piece out and goes on, or, for content it
// cannot run without, ends the run with exit code 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/EssentialContent.h"
#include "app/GameScenes.h"
#include "data/DataHandle.h"
#include "data/Encryption.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/BitmapFont.h"
#include "game/app/HeadlessGameFixture.h"
#include "layer/GamePlayLayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

enum class Outcome { RefusesLevel, LeavesOut, Exits };

// Where the game meets the file: the main menu; the start panel of level 1,
// whose play button is pressed; the play screen of level 12 (no tutorial
// holds its pause button), with the pause popup asked for; its win popup.
enum class Use { Menu, PlayButton, Play, WinPopup };

using Breaker = std::function<std::string(const std::string& original)>;

struct Broken {
  const char* reader;
  const char* kind;
  const char* file;  // as the game names it
  Breaker make;      // empty: the file is missing
  Use use;
  Outcome outcome;
};

void PrintTo(const Broken& row, std::ostream* out) { *out << row.reader << " " << row.kind << " " << row.file; }

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const Breaker kTruncated = [](const std::string& original) { return original.substr(0, original.size() / 2); };
const Breaker kGarbage = [](const std::string&) { return std::string("\x89\x01\xff garbage \0\x7f{[<", 18); };
constexpr int kDeep = 100000;
constexpr int kPlayedLevel = 12;

// Nesting far past any bound, in each format's own way.
std::string deepJson(const std::string& key) {
  return "{\"" + key + "\": " + repeated("[", kDeep) + repeated("]", kDeep) + "}";
}
std::string deepXml(const std::string& before, const std::string& element, const std::string& after) {
  return before + repeated("<" + element + ">", kDeep) + repeated("</" + element + ">", kDeep) + after;
}

const Broken kRows[] = {
    {"tilemap", "missing", "MissionData/level_1.tmx", {}, Use::PlayButton, Outcome::RefusesLevel},
    {"tilemap", "truncated", "MissionData/level_1.tmx", kTruncated, Use::PlayButton, Outcome::RefusesLevel},
    {"tilemap", "garbage", "MissionData/level_1.tmx", kGarbage, Use::PlayButton, Outcome::RefusesLevel},
    {"tilemap", "wrongtypes", "MissionData/level_1.tmx",
     [](const std::string& s) {
       return replaced(s, "width=\"9\" height=\"9\" tilewidth", "width=\"nine\" height=\"9\" tilewidth");
     },
     Use::PlayButton, Outcome::RefusesLevel},
    {"tilemap", "outofrange", "MissionData/level_1.tmx",
     [](const std::string& s) { return replaced(s, "1,1,1,1,1,1,1,1,1,", "99999999999,1,1,1,1,1,1,1,1,"); },
     Use::PlayButton, Outcome::RefusesLevel},
    {"tilemap", "toodeep", "MissionData/level_1.tmx",
     [](const std::string& s) { return deepXml(s.substr(0, s.find("<map")), "map", ""); }, Use::PlayButton,
     Outcome::RefusesLevel},

    // The catalogue as a file: the game has no level without it.
    {"propertylist", "missing", "data/MissionData.plist", {}, Use::Menu, Outcome::Exits},
    {"propertylist", "truncated", "data/MissionData.plist", kTruncated, Use::Menu, Outcome::Exits},
    {"propertylist", "garbage", "data/MissionData.plist", kGarbage, Use::Menu, Outcome::Exits},
    {"propertylist", "wrongtypes", "data/MissionData.plist",
     [](const std::string& s) { return replaced(s, "<integer>20</integer>", "<integer>twenty</integer>"); }, Use::Menu,
     Outcome::Exits},
    {"propertylist", "outofrange", "data/MissionData.plist",
     [](const std::string& s) {
       return replaced(s, "<integer>20</integer>", "<integer>99999999999999999999</integer>");
     },
     Use::Menu, Outcome::Exits},
    {"propertylist", "toodeep", "data/MissionData.plist",
     [](const std::string&) { return deepXml("<?xml version=\"1.0\"?><plist version=\"1.0\">", "array", "</plist>"); },
     Use::Menu, Outcome::Exits},

    // The main menu cannot be done without; a popup can.
    {"layout", "missing", "ui/GameMainScene.ccbi", {}, Use::Menu, Outcome::Exits},
    {"layout", "truncated", "ui/GameMainScene.ccbi", kTruncated, Use::Menu, Outcome::Exits},
    {"layout", "garbage", "ui/GameMainScene.ccbi", kGarbage, Use::Menu, Outcome::Exits},
    {"layout", "wrongtypes", "ui/GameMainScene.ccbi",
     [](const std::string& s) { return replaced(s, "\"class\": \"Layer\"", "\"class\": 5"); }, Use::Menu,
     Outcome::Exits},
    {"layout", "outofrange", "ui/PauseLayer.ccbi",
     [](const std::string& s) { return replaced(s, "\"root\": {", "\"root\": { \"scale\": 1e400,"); }, Use::Play,
     Outcome::LeavesOut},
    {"layout", "toodeep", "ui/PauseLayer.ccbi",
     [](const std::string& s) {
       return replaced(s, "\"root\": {", "\"root\": { \"customProperties\": " + deepJson("deep") + ",");
     },
     Use::Play, Outcome::LeavesOut},

    // The girl on the play screen is left out; the level plays.
    {"armature", "missing", "armature/girl/girl.ExportJson", {}, Use::Play, Outcome::LeavesOut},
    {"armature", "truncated", "armature/girl/girl.ExportJson", kTruncated, Use::Play, Outcome::LeavesOut},
    {"armature", "garbage", "armature/girl/girl.ExportJson", kGarbage, Use::Play, Outcome::LeavesOut},
    {"armature", "wrongtypes", "armature/girl/girl.ExportJson",
     [](const std::string& s) { return replaced(s, "\"frameRate\": 60", "\"frameRate\": \"sixty\""); }, Use::Play,
     Outcome::LeavesOut},
    {"armature", "outofrange", "armature/girl/girl.ExportJson",
     [](const std::string& s) { return replaced(s, "\"frameRate\": 60", "\"frameRate\": 1e400"); }, Use::Play,
     Outcome::LeavesOut},
    {"armature", "toodeep", "armature/girl/girl.ExportJson", [](const std::string&) { return deepJson("bones"); },
     Use::Play, Outcome::LeavesOut},

    // The win popup's star bursts are left out; the popup still records the win.
    {"particles", "missing", "particles/star_burst.json", {}, Use::WinPopup, Outcome::LeavesOut},
    {"particles", "truncated", "particles/star_burst.json", kTruncated, Use::WinPopup, Outcome::LeavesOut},
    {"particles", "garbage", "particles/star_burst.json", kGarbage, Use::WinPopup, Outcome::LeavesOut},
    {"particles", "wrongtypes", "particles/star_burst.json",
     [](const std::string& s) { return replaced(s, "\"maxParticles\": 30", "\"maxParticles\": [30]"); }, Use::WinPopup,
     Outcome::LeavesOut},
    {"particles", "outofrange", "particles/star_burst.json",
     [](const std::string& s) { return replaced(s, "\"maxParticles\": 30", "\"maxParticles\": -30"); }, Use::WinPopup,
     Outcome::LeavesOut},
    {"particles", "toodeep", "particles/star_burst.json", [](const std::string&) { return deepJson("life"); },
     Use::WinPopup, Outcome::LeavesOut},

    // The play screen's numbers lose their font; the level plays.
    {"bitmapfont", "missing", "fonts/number.fnt", {}, Use::Play, Outcome::LeavesOut},
    {"bitmapfont", "truncated", "fonts/number.fnt", kTruncated, Use::Play, Outcome::LeavesOut},
    {"bitmapfont", "garbage", "fonts/number.fnt", kGarbage, Use::Play, Outcome::LeavesOut},
    {"bitmapfont", "wrongtypes", "fonts/number.fnt",
     [](const std::string& s) { return replaced(s, "lineHeight=51", "lineHeight=tall"); }, Use::Play,
     Outcome::LeavesOut},
    {"bitmapfont", "outofrange", "fonts/number.fnt",
     [](const std::string& s) { return replaced(s, "lineHeight=51", "lineHeight=99999999999"); }, Use::Play,
     Outcome::LeavesOut},
    // A flat format: a flood of lines stands for nesting.
    {"bitmapfont", "toodeep", "fonts/number.fnt",
     [](const std::string& s) { return s + repeated("char id=65 x=0 y=0 width=1 height=1 page=0\n", kDeep); },
     Use::Play, Outcome::LeavesOut},

    // One level's entry in a catalogue that reads: that level is refused.
    {"catalogue", "missing", "data/MissionData.plist",
     [](const std::string& s) { return replaced(s, "<key>1</key>", "<key>first</key>"); }, Use::PlayButton,
     Outcome::RefusesLevel},
    {"catalogue", "truncated", "data/MissionData.plist",
     [](const std::string& s) {
       const size_t from = s.find("<key>typeCount</key>"), to = s.find("</dict>", from);
       return s.substr(0, from) + s.substr(to);
     },
     Use::PlayButton, Outcome::RefusesLevel},
    {"catalogue", "garbage", "data/MissionData.plist",
     [](const std::string& s) { return replaced(s, "<string>1,2,3,4,5</string>", "<string>#?@!</string>"); },
     Use::PlayButton, Outcome::RefusesLevel},
    {"catalogue", "wrongtypes", "data/MissionData.plist",
     [](const std::string& s) { return replaced(s, "<integer>20</integer>", "<string>twenty</string>"); },
     Use::PlayButton, Outcome::RefusesLevel},
    {"catalogue", "outofrange", "data/MissionData.plist",
     [](const std::string& s) { return replaced(s, "<integer>20</integer>", "<integer>-20</integer>"); },
     Use::PlayButton, Outcome::RefusesLevel},
    {"catalogue", "toodeep", "data/MissionData.plist",
     [](const std::string& s) { return replaced(s, "<string>1,2,3,4,5</string>", deepXml("", "array", "")); },
     Use::Menu, Outcome::Exits},
};

// A view of the built assets in `root`, with `file` replaced by `contents`
// or left out: every other entry links to the built one.
void mirrorAssets(const fs::path& root, const std::string& file, const std::optional<std::string>& contents) {
  fs::path source = DRUPELLE_ASSETS_DIR, target = root;
  for (const fs::path& part : fs::path(file)) {
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().filename() != part) fs::create_symlink(entry.path(), target / entry.path().filename());
    source /= part;
    target /= part;
  }
  if (contents) std::ofstream(target, std::ios::binary) << *contents;
}

// The game on the mirrored assets.
class GameOnBrokenContent : public HeadlessGameFixture {
 protected:
  std::vector<std::string> contentPaths() const override { return {assets.path()}; }
  void SetUp() override {
    // What an earlier row read stays out of this one.
    engine::BitmapFont::purgeCache();
    engine::ArmatureDataManager::destroyInstance();
    HeadlessGameFixture::SetUp();
  }
  void TearDown() override {
    HeadlessGameFixture::TearDown();
    setStartScreen(StartScreen::Menu, 1);
  }

  void startOn(StartScreen screen, const std::string& expected, int level = 1) {
    setStartScreen(screen, level);
    ASSERT_TRUE(loop.start(app));
    for (int i = 0; i < 600 && endCode() == 0 && sceneName() != expected; ++i) frames(1);
    frames(5);
  }

  // Brings the game to where it meets the file; what scene it should be on then.
  std::string use(Use where) {
    switch (where) {
      case Use::Menu: startOn(StartScreen::Menu, "menu"); return "menu";
      case Use::PlayButton:
        startOn(StartScreen::Map, "map");
        EXPECT_TRUE(tap("s_PlayLevel") || endCode() != 0);
        frames(30);
        return "play";
      case Use::Play:
        startOn(StartScreen::Play, "play", kPlayedLevel);
        EXPECT_TRUE(tap("touchPauseBtn") || endCode() != 0);
        frames(30);
        return "play";
      case Use::WinPopup:
        startOn(StartScreen::Play, "play", kPlayedLevel);
        if (GamePlayLayer* play = GamePlayLayer::getInstance()) play->openLevelResultLayer(1);
        frames(60);
        return "play";
    }
    return "";
  }

  TempDir assets;
};

class BrokenContent : public GameOnBrokenContent, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenContent, NamesTheFileAndDoesWhatTheContentAllows) {
  const Broken& row = GetParam();
  std::optional<std::string> contents;
  if (row.make) contents = row.make(readText(fs::path(DRUPELLE_ASSETS_DIR) / row.file));
  mirrorAssets(assets.path(), row.file, contents);

  LogCapture log;
  const std::string reached = use(row.use);
  bool named = false;
  for (const std::string& line : log.errors) named |= line.find(row.file) != std::string::npos;
  EXPECT_TRUE(named) << "no error line names " << row.file;
  switch (row.outcome) {
    case Outcome::Exits:
      EXPECT_EQ(endCode(), kBrokenContentExit);
      EXPECT_EQ(log.count(std::string(row.file) + ": the game cannot run without it"), 1);
      break;
    case Outcome::RefusesLevel:
      EXPECT_EQ(endCode(), 0);
      EXPECT_EQ(sceneName(), "map") << "the level was not refused";
      EXPECT_TRUE(tap("s_CloseStartLevel")) << "the map no longer answers";
      break;
    case Outcome::LeavesOut:
      EXPECT_EQ(endCode(), 0);
      EXPECT_EQ(sceneName(), reached);
      break;
  }
}

std::string rowName(const ::testing::TestParamInfo<Broken>& info) {
  return std::string(info.param.reader) + "_" + info.param.kind;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, BrokenContent, ::testing::ValuesIn(kRows), rowName);

}  // namespace

namespace {

// The lives-and-gems record, broken in the store as each kind would break
// it. The game starts, says which record of which file it could not read,
// and goes on with the rest of the save.
struct BrokenRecord {
  const char* kind;
  std::function<void(engine::UserDefault&)> damage;
};

void PrintTo(const BrokenRecord& row, std::ostream* out) { *out << "data3 " << row.kind; }

std::string storeRecord(const std::string& text) {
  return Encryption::Encode(DataHandle::tagOf(DataHandle::SAVE_STORE) + text);
}

const BrokenRecord kRecords[] = {
    {"missing", [](engine::UserDefault&) {}},
    {"truncated",
     [](engine::UserDefault& s) {
       const std::string whole = storeRecord("1|15;2|40;");
       s.setStringForKey("data3", whole.substr(0, whole.size() - 4));
     }},
    {"garbage", [](engine::UserDefault& s) { s.setStringForKey("data3", "@@@@ not a record"); }},
    {"wrongtypes", [](engine::UserDefault& s) { s.setIntegerForKey("data3", 7); }},
    {"outofrange", [](engine::UserDefault& s) { s.setStringForKey("data3", storeRecord("1|-2;2|-2147483644;")); }},
    // A flat record: a flood of items stands for nesting.
    {"toodeep", [](engine::UserDefault& s) { s.setStringForKey("data3", storeRecord(repeated("x|1;", kDeep))); }},
};

class BrokenSave : public GameOnBrokenContent, public ::testing::WithParamInterface<BrokenRecord> {};

TEST_P(BrokenSave, NamesTheStoreAndKeepsTheRestOfTheSave) {
  auto* saved = engine::UserDefault::getInstance();
  saved->setBoolForKey("isHaveSaveFileXml", true);
  saved->setStringForKey("data2", Encryption::Encode(DataHandle::tagOf(DataHandle::SAVE_TOOL_COUNT) + "1|3;"));
  GetParam().damage(*saved);
  saved->flush();
  engine::FileUtils::getInstance()->setSearchPaths({DRUPELLE_ASSETS_DIR "/"});

  LogCapture log;
  const std::string reached = use(Use::Menu);
  EXPECT_EQ(sceneName(), reached);
  EXPECT_EQ(endCode(), 0);
  bool named = false;
  for (const std::string& line : log.errors)
    named |= line.find(saved->getPath()) != std::string::npos && line.find("data3") != std::string::npos;
  EXPECT_TRUE(named) << "no error line names the store and its record";
  auto* data = DataHandle::getInstance();
  EXPECT_EQ(data->toolCountInfo[TOOL_HAMMER], 3);
  EXPECT_GE(data->storeInfo[STORE_LIFE], 0);
  EXPECT_GE(data->storeInfo[STORE_GEMS], 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BrokenSave, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<BrokenRecord>& row) { return row.param.kind; });

}  // namespace
