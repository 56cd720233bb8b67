/*
 * Tests how file names are resolved through ordered search paths, how files are read and written,
 * and where the writable directory lies. Real files are laid out in two temporary directories,
 * which a test registers as search paths before asking for names. The file access object is a
 * process-wide singleton, so the fixture drops it around each test and search paths do not carry
 * over.
 */
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::destroyInstance(); }
  void TearDown() override { FileUtils::destroyInstance(); }
  FileUtils& files() { return *FileUtils::getInstance(); }

  // As members, the directories exist before SetUp and go after TearDown, so the singleton never
  // outlives them with their paths registered.
  TempDir base;
  TempDir overlay;
};

// Sets an environment variable for one scope, restoring the old value.
class ScopedEnv {
 public:
  // Copies the old value, since the pointer from getenv may not survive the setenv below. A null
  // value unsets the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Held as a bare pointer, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndAFrontOverlayWins) {
  base.write("ui/a.png", "base");
  base.write("ui/b.png", "base");
  overlay.write("ui/a.png", "overlay");
  files().addSearchPath(base.path());
  // The true puts this path in front of the one added earlier, so its a.png hides the base's.
  files().addSearchPath(overlay.path(), true);

  EXPECT_EQ(files().fullPathForFilename("ui/a.png"), overlay.file("ui/a.png"));
  EXPECT_EQ(files().fullPathForFilename("ui/b.png"), base.file("ui/b.png"));
  EXPECT_EQ(files().fullPathForFilename("ui/none.png"), "");
  EXPECT_EQ(files().fullPathForFilename("ui"), "") << "a directory is not a file";
  EXPECT_EQ(files().fullPathForFilename(base.file("ui/b.png")), base.file("ui/b.png"));
  EXPECT_EQ(files().fullPathForFilename(base.file("ui/none.png")), "");
  EXPECT_TRUE(files().isFileExist("ui/b.png"));
  EXPECT_FALSE(files().isFileExist("ui/none.png"));
}

TEST_F(FileUtilsTest, AMissingFileResolvesToItsCookedStandIn) {
  struct Case {
    const char* present;  // in the base directory
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"music/btn.ogg", "music/btn.mp3", "music/btn.ogg"},
      {"music/win.ogg", "music/win.m4a", "music/win.ogg"},
      {"music/hit.ogg", "music/hit.wav", "music/hit.ogg"},
      {"bg/bg1.png", "bg/bg1.jpg", "bg/bg1.png"},
      {"bg/tile.jpg", "bg/tile.png", "bg/tile.jpg"},
      {"music/both.mp3", "music/both.mp3", "music/both.mp3"},  // the name itself first
      {"data/levels.ogg", "data/levels.plist", ""},
  };
  base.write("music/both.ogg", "cooked");
  files().addSearchPath(base.path());
  for (const auto& c : cases) {
    base.write(c.present, "x");
    std::string expected = *c.found ? base.file(c.found) : "";
    EXPECT_EQ(files().fullPathForFilename(c.asked), expected) << c.asked;
  }

  // The overlay wins even with a stand-in against the base's exact name.
  overlay.write("music/both.ogg", "overlay");
  files().addSearchPath(overlay.path(), true);
  EXPECT_EQ(files().fullPathForFilename("music/both.mp3"), overlay.file("music/both.ogg"));
}

TEST_F(FileUtilsTest, ReadsTextAndBytesAndReportsAMissingFileOnce) {
  base.write("empty.txt", "");
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // after 'a'.
  base.write("bytes.bin", std::string("a\0b\xff", 4));
  files().addSearchPath(base.path());

  EXPECT_EQ(files().getDataFromFile("bytes.bin"), (std::vector<uint8_t>{'a', 0, 'b', 0xff}));
  EXPECT_EQ(files().getStringFromFile("bytes.bin").size(), 4u);
  // The optional tells an empty file from a missing one, which getStringFromFile cannot, as it
  // returns "" for both.
  EXPECT_EQ(files().readFile("empty.txt"), std::optional<std::string>(""));
  EXPECT_EQ(files().readFile("gone.txt"), std::nullopt);

  // Created after the readFile calls, so the one error counted comes from getStringFromFile.
  LogCapture log;
  EXPECT_EQ(files().getStringFromFile("gone.txt"), "");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("gone.txt"), std::string::npos) << log.errors[0];
}

TEST_F(FileUtilsTest, WritablePathFollowsXdgThenHomeAndIsCreated) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", base.file("xdg").c_str());
    EXPECT_EQ(files().getWritablePath(), base.file("xdg/drupelle/"));
    EXPECT_TRUE(std::filesystem::is_directory(base.file("xdg/drupelle")));
  }
  {
    // The same instance now answers with a path under HOME, so a path derived from the environment
    // must not be kept between calls. One set explicitly wins over both variables and gains a
    // trailing slash.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", base.file("home").c_str());
    EXPECT_EQ(files().getWritablePath(), base.file("home/.local/share/drupelle/"));
    files().setWritablePath(base.file("chosen"));
    EXPECT_EQ(files().getWritablePath(), base.file("chosen/"));
  }
}

TEST_F(FileUtilsTest, WriteStringToFileReplacesTheWholeFile) {
  std::string path = base.file("deep/dir/note.txt");
  ASSERT_TRUE(files().writeStringToFile("first, longer text", path));
  // The second text is shorter, so bytes left over from the first would show in the read below.
  ASSERT_TRUE(files().writeStringToFile("second", path));
  EXPECT_EQ(files().getStringFromFile(path), "second");
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(base.file("deep/dir")), std::filesystem::directory_iterator()),
      1)
      << "no temporary file is left behind";
}
