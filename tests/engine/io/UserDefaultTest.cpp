/*
 * Checks the settings store that UserDefault keeps in an SQLite file: what a flush makes durable,
 * what a killed process leaves behind, and what becomes of a file that is damaged or cannot be
 * written. Setters change values that the same object can read at once; flush, close or
 * destruction brings them to disk, where a later open finds them. Crashes are real ones, made by
 * killing a child process after it has reported its progress to the parent.
 */
#include "engine/io/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/io/FileUtils.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::UserDefault;
namespace fs = std::filesystem;

namespace {

// Gives bare file names, which callers turn back into paths with dir.file. Directory order is
// unspecified, so a caller should not rely on the order of the names.
std::vector<std::string> damagedFiles(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos) names.push_back(name);
  }
  return names;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void makeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace

TEST(UserDefault, TypedDefaultsAndPendingWritesAreVisibleOnlyToTheWriterUntilFlushed) {
  TempDir dir;
  std::string path = dir.file("UserDefault.sqlite");
  UserDefault store;
  ASSERT_TRUE(store.open(path));
  EXPECT_TRUE(store.getBoolForKey("SoundOn", true));
  EXPECT_EQ(store.getIntegerForKey("MaxLevelId", 1), 1);
  EXPECT_EQ(store.getStringForKey("data3", "none"), "none");

  store.setBoolForKey("SoundOn", false);
  store.setIntegerForKey("MaxLevelId", 12);
  store.setStringForKey("data3", "abc");
  EXPECT_FALSE(store.getBoolForKey("SoundOn", true));
  EXPECT_EQ(store.getIntegerForKey("MaxLevelId", 1), 12);
  EXPECT_EQ(store.getStringForKey("data3"), "abc");

  UserDefault reader;
  ASSERT_TRUE(reader.open(path));
  EXPECT_EQ(reader.getIntegerForKey("MaxLevelId", 1), 1) << "not on disk before flush";
  ASSERT_TRUE(store.flush());
  ASSERT_TRUE(reader.open(path));
  EXPECT_EQ(reader.getIntegerForKey("MaxLevelId", 1), 12);
}

TEST(UserDefault, ValuesSurviveReopenWithTheirTypes) {
  TempDir dir;
  std::string path = dir.file("nested/UserDefault.sqlite");
  {
    UserDefault store;
    ASSERT_TRUE(store.open(path));
    store.setBoolForKey("unlock2", true);
    store.setBoolForKey("isNewUser", false);
    store.setIntegerForKey("result2", -3);
    store.setStringForKey("empty", "");
    store.setStringForKey("text", "Ünïcode; 'quotes' \"and\" =");
    store.setIntegerForKey("overwritten", 1);
    ASSERT_TRUE(store.flush());
    // 1 is already on disk and 2 is only pending, so reading 2 later proves that close wrote it.
    store.setIntegerForKey("overwritten", 2);
    store.close();  // closing saves what is still pending
  }
  UserDefault store;
  ASSERT_TRUE(store.open(path));
  EXPECT_TRUE(store.getBoolForKey("unlock2"));
  EXPECT_FALSE(store.getBoolForKey("isNewUser", true));
  EXPECT_EQ(store.getIntegerForKey("result2"), -3);
  // A stored empty string counts as a value: the default is for keys that do not exist.
  EXPECT_EQ(store.getStringForKey("empty", "default"), "");
  EXPECT_EQ(store.getStringForKey("text"), "Ünïcode; 'quotes' \"and\" =");
  EXPECT_EQ(store.getIntegerForKey("overwritten"), 2);
}

TEST(UserDefault, AKilledProcessKeepsExactlyTheFlushedValues) {
  TempDir dir;
  std::string path = dir.file("UserDefault.sqlite");
  // The child keeps its store open and waits in pause, so no destructor can save the two late
  // changes. It reports only after making them, which means the parent kills it with those changes
  // still pending.
  ChildProcess child([&](int fd) {
    UserDefault store;
    if (!store.open(path)) _exit(1);
    for (int i = 0; i < 10; ++i) store.setIntegerForKey("flushed" + std::to_string(i), i);
    store.setStringForKey("name", "flushed");
    if (!store.flush()) _exit(1);
    store.setStringForKey("name", "unflushed");
    store.setIntegerForKey("extra", 99);
    ChildProcess::tell(fd, 1);
    pause();
  });
  ASSERT_TRUE(child.started());
  int32_t message = 0;
  ASSERT_TRUE(child.read(message));
  child.kill();

  UserDefault store;
  ASSERT_TRUE(store.open(path));
  // The default -1 lies outside the stored 0 to 9, so a missing key cannot pass for a saved one.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(store.getIntegerForKey("flushed" + std::to_string(i), -1), i);
  EXPECT_EQ(store.getStringForKey("name"), "flushed");
  EXPECT_EQ(store.getIntegerForKey("extra", -1), -1);
}

TEST(UserDefault, AKillDuringFlushesLeavesOnlyWholeTransactions) {
  // Each flush writes the same counter to all 200 keys. A flush cut in half would therefore show
  // as keys that disagree.
  constexpr int kKeys = 200;
  TempDir dir;
  std::string path = dir.file("UserDefault.sqlite");
  std::mt19937 random(7);
  for (int round = 0; round < 4; ++round) {
    ChildProcess child([&](int fd) {
      UserDefault store;
      if (!store.open(path)) _exit(1);
      int start = store.getIntegerForKey("k0");
      for (int32_t counter = start + 1;; ++counter) {
        for (int k = 0; k < kKeys; ++k) store.setIntegerForKey("k" + std::to_string(k), counter);
        if (!store.flush()) _exit(1);
        // Reported only after flush succeeded, so a number the parent reads has been committed.
        ChildProcess::tell(fd, counter);
      }
    });
    ASSERT_TRUE(child.started());
    int32_t lastFlushed = 0;
    ASSERT_TRUE(child.read(lastFlushed));
    // Waits 1000 to 30999 microseconds, so that the kill can land at different points of the write
    // loop; the fixed seed repeats the same delays in each run.
    usleep(1000 + random() % 30000);
    child.kill();
    // Reports sent before the kill may still be waiting. If 5 was read first and 6 and 7 follow,
    // lastFlushed becomes 7, and the store may hold 7 or 8.
    for (int32_t m = 0; child.read(m, 0);) lastFlushed = m;

    UserDefault store;
    ASSERT_TRUE(store.open(path));
    int counter = store.getIntegerForKey("k0");
    // The transaction in flight may have committed before the kill, but not reported.
    EXPECT_TRUE(counter == lastFlushed || counter == lastFlushed + 1)
        << "read " << counter << ", last reported " << lastFlushed;
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store.getIntegerForKey("k" + std::to_string(k)), counter) << k;
  }
}

TEST(UserDefault, AnInvalidFileIsMovedAsideAndAFreshStoreStarts) {
  std::string noise(4096, '\0');
  std::mt19937 random(1);
  for (char& c : noise) c = static_cast<char>(random());
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  // Each file comes closer to a real store than the one before: no database, a database with
  // another table, the right table name without the application id, and the id with a third
  // column. None of them may be taken over.
  const Case cases[] = {
      {"random bytes", [&](const std::string& p) { std::ofstream(p, std::ios::binary) << noise; }},
      {"a foreign database",
       [](const std::string& p) { makeDatabase(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
      {"a look-alike without our mark",
       [](const std::string& p) { makeDatabase(p, "CREATE TABLE settings(key TEXT PRIMARY KEY, value)"); }},
      {"our mark with another schema",
       [](const std::string& p) {
         makeDatabase(p, "PRAGMA application_id=1146245456; CREATE TABLE settings(key, value, extra)");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string path = dir.file("UserDefault.sqlite");
    c.make(path);
    std::string original = contents(path);

    LogCapture log;
    UserDefault store;
    ASSERT_TRUE(store.open(path));
    auto aside = damagedFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(dir.file(aside[0])), original);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(dir.file(aside[0])), std::string::npos) << log.errors[0];

    EXPECT_EQ(store.getIntegerForKey("MaxLevelId", 1), 1);
    store.setIntegerForKey("MaxLevelId", 5);
    store.close();
    // The second open must accept the file made by the first, keep 5 and add no error line.
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("MaxLevelId", 1), 5);
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

TEST(UserDefault, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  TempDir dir;
  std::string path = dir.file("UserDefault.sqlite");
  LogCapture log;
  // Each later round writes over the store that the last one left. The stream is a temporary,
  // closed at the end of its statement, so the bytes are in the file before open looks at it.
  for (int i = 0; i < 3; ++i) {
    std::ofstream(path, std::ios::binary) << "not a database, take " << i << std::string(600, '!');
    UserDefault store;
    ASSERT_TRUE(store.open(path));
  }
  EXPECT_EQ(damagedFiles(dir).size(), 3u);
  EXPECT_EQ(log.errors.size(), 3u);
}

TEST(UserDefault, AnEmptyFileIsAFreshStoreNotDamage) {
  TempDir dir;
  std::string path = dir.write("UserDefault.sqlite", "");
  LogCapture log;
  UserDefault store;
  ASSERT_TRUE(store.open(path));
  store.setBoolForKey("isHaveSaveFileXml", true);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(damagedFiles(dir).empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST(UserDefault, TheSharedStoreLivesInTheWritableDirectory) {
  TempDir dir;
  engine::FileUtils::destroyInstance();
  engine::FileUtils::getInstance()->setWritablePath(dir.file("data"));
  UserDefault::getInstance()->setIntegerForKey("MaxLevelId", 4);
  UserDefault::destroyInstance();  // closing saves
  EXPECT_TRUE(fs::is_regular_file(dir.file("data/UserDefault.sqlite")));
  // The instance was destroyed, so this call builds a new one and 4 has to come from the file.
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("MaxLevelId"), 4);
  // The store goes first, while FileUtils and the temporary directory are still there.
  UserDefault::destroyInstance();
  engine::FileUtils::destroyInstance();
}

TEST(UserDefault, AnUnopenableFileLeavesItInPlaceAndKeepsValuesInMemory) {
  TempDir dir;
  fs::create_directories(dir.file("UserDefault.sqlite"));  // a directory in the way
  LogCapture log;
  UserDefault store;
  // False means that nothing will be saved, not that the object is unusable: getters and setters
  // go on working, and flush still returns true.
  EXPECT_FALSE(store.open(dir.file("UserDefault.sqlite")));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("in memory only"), std::string::npos) << log.errors[0];
  store.setIntegerForKey("MaxLevelId", 3);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.getIntegerForKey("MaxLevelId"), 3);
  EXPECT_TRUE(damagedFiles(dir).empty());
  EXPECT_TRUE(fs::is_directory(dir.file("UserDefault.sqlite")));
}

// A store that can be read but not written: a folder nobody may write
// (root writes anywhere, so a root run reads it as nobody), or a disk with
// no room (no file may grow). The player's values are read, changes stay
// in memory, and one line says that progress will not be kept.
TEST(UserDefault, AStoreThatCannotBeWrittenIsStillRead) {
  enum class Limit { ReadOnlyFolder, FullDisk };
  for (Limit limit : {Limit::ReadOnlyFolder, Limit::FullDisk}) {
    SCOPED_TRACE(limit == Limit::ReadOnlyFolder ? "read-only folder" : "full disk");
    TempDir dir;
    std::string path = dir.file("UserDefault.sqlite");
    {
      UserDefault store;
      ASSERT_TRUE(store.open(path));
      store.setIntegerForKey("gems", 40);
    }
    if (limit == Limit::ReadOnlyFolder) {
      fs::permissions(dir.path(), fs::perms(0555));
      fs::permissions(path, fs::perms(0444));
    }
    // Limits and user id belong to the whole process, so they are changed in a child and the test
    // runner keeps its own rights.
    ChildProcess child([&](int fd) {
      // An ignored SIGXFSZ turns a write past the limit into an error; by default the signal would
      // end the process. In the other branch the group is changed first, since setgid needs the
      // root rights that setuid gives up.
      if (limit == Limit::FullDisk) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(1);
      } else if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        _exit(1);
      }
      LogCapture log;
      UserDefault store;
      const bool opened = store.open(path);
      // Six answers go out in a fixed order and the parent reads them in that same order. The log
      // counts are sent too, because the capture exists only in the child.
      ChildProcess::tell(fd, opened);
      ChildProcess::tell(fd, store.getIntegerForKey("gems", -1));
      store.setIntegerForKey("gems", 41);
      ChildProcess::tell(fd, store.flush());
      ChildProcess::tell(fd, store.getIntegerForKey("gems", -1));
      ChildProcess::tell(fd, log.count("read the saved settings, but progress will not be kept"));
      ChildProcess::tell(fd, int32_t(log.errors.size()));
    });
    int32_t opened = -1, gemsRead = -1, flushed = -1, gemsKept = -1, warnings = -1, errors = -1;
    for (int32_t* answer : {&opened, &gemsRead, &flushed, &gemsKept, &warnings, &errors})
      ASSERT_TRUE(child.read(*answer));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(gemsRead, 40);
    EXPECT_EQ(flushed, 1) << "a store kept in memory has nothing to fail at";
    EXPECT_EQ(gemsKept, 41);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(errors, 1);
    child.kill();
    fs::permissions(dir.path(), fs::perms(0700));
    fs::permissions(path, fs::perms(0600));
    UserDefault store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("gems"), 40) << "the file is as it was";
  }
}

TEST(UserDefault, ADamagedFileTakesItsWriteAheadLogAlong) {
  TempDir dir;
  std::string path = dir.file("UserDefault.sqlite");
  {
    UserDefault store;
    ASSERT_TRUE(store.open(path));
    for (int k = 0; k < 500; ++k) store.setStringForKey("k" + std::to_string(k), std::string(200, 'v'));
  }
  // SQLite removes the -wal file when the last connection closes, so the child is killed while it
  // still has the store open.
  ChildProcess child([&](int fd) {
    UserDefault store;
    if (!store.open(path)) _exit(1);
    store.setStringForKey("k1", "changed");
    if (!store.flush()) _exit(1);
    ChildProcess::tell(fd, 1);
    pause();
  });
  int32_t message = 0;
  ASSERT_TRUE(child.read(message));
  child.kill();  // leaves the last commit in the log
  ASSERT_TRUE(fs::exists(path + "-wal"));
  // The noise is as long as the file it replaces, and only the main file is overwritten; the log
  // beside it keeps its contents.
  std::string noise(fs::file_size(path), '\0');
  std::mt19937 random(3);
  for (char& c : noise) c = static_cast<char>(random());
  std::ofstream(path, std::ios::binary) << noise;

  LogCapture log;
  UserDefault store;
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(damagedFiles(dir).size(), 2u) << "the file and its log";
  // Both the old file and its log held k1, so the default shows that neither came through.
  EXPECT_EQ(store.getStringForKey("k1", "none"), "none") << "the old log is not replayed into the new file";
  store.setStringForKey("k1", "fresh");
  store.close();
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(store.getStringForKey("k1"), "fresh");
  // Two files were moved but one line is logged, and the second open adds none.
  EXPECT_EQ(log.errors.size(), 1u);
}
