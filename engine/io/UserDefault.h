#pragma once
// Typed settings by key in one SQLite file; sets stay pending until flush() commits them whole,
// so a killed process loses only unflushed values. A damaged file is moved aside, never overwritten;
// one that can be read but not written is read, and changes stay in memory.
#include <map>
#include <set>
#include <string>

#include "engine/base/Value.h"

struct sqlite3;

namespace engine {

class UserDefault {
 public:
  // The process-wide store; opens "UserDefault.sqlite" in the writable
  // directory on first use unless open() chose another file.
  static UserDefault* getInstance();
  static void destroyInstance();

  UserDefault() = default;
  ~UserDefault();
  UserDefault(const UserDefault&) = delete;
  UserDefault& operator=(const UserDefault&) = delete;

  // Closes the current file first. False when no file could be used; the
  // store then still works, in memory only.
  bool open(const std::string& path);
  // Flushes and closes; the next use opens the default file again.
  void close();
  const std::string& getPath() const { return path_; }

  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setStringForKey(const std::string& key, const std::string& value);

  // Commits every pending set at once. On failure they stay pending.
  bool flush();

 private:
  void ensureOpen();
  const Value* find(const std::string& key);
  void set(const std::string& key, Value value);
  bool openValidStore(const std::string& path, std::string& failure);
  bool loadValues(std::string& failure);
  // Loads the values of a store it cannot write; false when it cannot read it either.
  bool readWithoutWriting(const std::string& path);

  sqlite3* db_ = nullptr;
  bool opened_ = false;
  std::string path_;
  std::map<std::string, Value> values_;  // committed and pending alike
  std::set<std::string> pending_;
};

}  // namespace engine
