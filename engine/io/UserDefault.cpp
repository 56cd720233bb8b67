#include "engine/io/UserDefault.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kDefaultFileName = "UserDefault.sqlite";
// Marks the file as ours, so a foreign database with a look-alike table is not taken for a store.
constexpr int kApplicationId = 0x44525550;  // "DRUP"
constexpr const char* kCreateTable = "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Holding the instance by pointer lets destroyInstance delete it and a later getInstance make a
// new one.
std::unique_ptr<UserDefault>& instance() {
  static std::unique_ptr<UserDefault> userDefault;
  return userDefault;
}

std::function<void()>& commitHook() {
  static std::function<void()> hook;
  return hook;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Runs a query whose first column is all we need; empty on error.
std::vector<std::string> queryColumn(sqlite3* db, const char* sql, int* rc = nullptr) {
  std::vector<std::string> rows;
  sqlite3_stmt* stmt = nullptr;
  // One status drives the loop: OK from prepare leads to the first step, ROW to the next, and DONE
  // or an error ends it. A failed prepare skips the loop, and DONE is reported to the caller as
  // OK.
  int status = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (status == SQLITE_OK || status == SQLITE_ROW) {
    status = sqlite3_step(stmt);
    if (status == SQLITE_ROW) {
      auto text = sqlite3_column_text(stmt, 0);
      rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  if (rc) *rc = status == SQLITE_DONE ? SQLITE_OK : status;
  return rows;
}

// The verdict decides what openValidStore does: Valid is used as it is, Empty gets the mark and
// the table, Damaged is moved aside, and Unusable ends the attempt with the file left in place.
enum class Verdict { Valid, Empty, Damaged, Unusable };

// Decides from the file itself (integrity, owner mark, schema) whether it is
// our store, rather than trusting the first query to fail.
Verdict inspect(sqlite3* db, std::string& fault) {
  int rc = SQLITE_OK;
  auto check = queryColumn(db, "PRAGMA quick_check", &rc);
  if (rc != SQLITE_OK) {
    fault = sqlite3_errmsg(db);
    // Extended result codes keep the primary code in the low byte: 779 (SQLITE_CORRUPT_INDEX)
    // gives 11, SQLITE_CORRUPT. Other errors, such as a locked file, say nothing about the
    // content, so they must not get the file moved away.
    int code = rc & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Verdict::Damaged : Verdict::Unusable;
  }
  if (check.empty() || check.front() != "ok") {
    fault = "integrity check failed: " + (check.empty() ? std::string("no answer") : check.front());
    return Verdict::Damaged;
  }
  auto objects = queryColumn(db, "SELECT name FROM sqlite_master");
  auto appId = queryColumn(db, "PRAGMA application_id");
  bool ours = !appId.empty() && appId.front() == std::to_string(kApplicationId);
  // A newly created file has neither the mark nor any objects and counts as Empty; objects without
  // the mark mean that the file belongs to something else.
  if (!ours) {
    if (objects.empty()) return Verdict::Empty;
    fault = "a database of another program";
    return Verdict::Damaged;
  }
  // Folds the columns into one string of name:type:pk parts. Without a settings table group_concat
  // yields NULL, which queryColumn returns as an empty string, so the comparison fails as it
  // should.
  auto columns = queryColumn(db,
                             "SELECT group_concat(c, ',') FROM (SELECT name || ':' || type || ':' || pk AS c "
                             "FROM pragma_table_info('settings') ORDER BY cid)");
  if (columns != std::vector<std::string>{"key:TEXT:1,value::0"}) {
    fault = "the settings table is missing or has another schema";
    return Verdict::Damaged;
  }
  return Verdict::Valid;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
  return buffer;
}

// A path as the file part of an SQLite URI.
std::string uriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

bool exists(const std::string& path) {
  // symlink_status does not follow links, so a dangling link still counts as a taken name.
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Moves the file and its write-ahead log to a name no other file has; a
// stale log left beside a fresh store would be replayed into it.
std::string moveAside(const std::string& path, std::string& error) {
  std::string base = path + ".damaged-" + timestamp();
  std::string target = base;
  // The first free name wins: the plain one, then "-2", "-3" and so on. The log's name must be
  // free too, as it moves along.
  for (int n = 2; exists(target) || exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return "";
  }
  // SQLite finds a log by the database name plus "-wal", so both need the same new base. The
  // "-shm" file is only an index of the log and can be rebuilt.
  if (exists(path + "-wal")) fs::rename(path + "-wal", target + "-wal", ec);
  fs::remove(path + "-shm", ec);
  return target;
}

Value readColumn(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return Value(static_cast<int64_t>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return Value();
    default: {
      // Text and blobs are copied by byte count, so embedded zero bytes survive. SQLite returns
      // null for an empty blob, hence the fallback.
      auto bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
      return Value(std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt, column)));
    }
  }
}

void bindValue(sqlite3_stmt* stmt, int index, const Value& value) {
  if (value.getType() == Value::Type::Integer) {
    sqlite3_bind_int64(stmt, index, value.asInt64());
  } else {
    // Every type but Integer is stored as text. SQLITE_TRANSIENT makes SQLite copy the bytes,
    // which is needed because text is gone when this returns.
    std::string text = value.asString();
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

}  // namespace

UserDefault* UserDefault::getInstance() {
  if (!instance()) instance() = std::make_unique<UserDefault>();
  return instance().get();
}

void UserDefault::destroyInstance() { instance().reset(); }

void UserDefault::setCommitHook(std::function<void()> hook) { commitHook() = std::move(hook); }

UserDefault::~UserDefault() { close(); }

bool UserDefault::open(const std::string& path) {
  close();
  opened_ = true;
  path_ = path;
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::string failure;
  if (openValidStore(path, failure) && loadValues(failure)) return true;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
  // A store that can be read but not written (a read-only folder, a full
  // disk) still holds the player's progress: show it, though changes stay
  // in memory.
  if (readWithoutWriting(path)) {
    logError("UserDefault: cannot write '%s' (%s); read the saved settings, but progress will not be kept",
             path.c_str(), failure.c_str());
    return false;
  }
  logError("UserDefault: cannot use '%s' (%s); keeping the settings in memory only", path.c_str(), failure.c_str());
  return false;
}

bool UserDefault::readWithoutWriting(const std::string& path) {
  if (!exists(path)) return false;
  // First as a reader that keeps the log index in its own memory, so it
  // needs no file beside the store; then, where even the log cannot be
  // opened, as a file that nothing changes (the log's last commits are lost).
  const std::string uris[] = {"file:" + uriPath(path) + "?mode=ro", "file:" + uriPath(path) + "?immutable=1"};
  for (const std::string& uri : uris) {
    std::string fault;
    bool read = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                exec(db_, "PRAGMA locking_mode=EXCLUSIVE") && inspect(db_, fault) == Verdict::Valid &&
                loadValues(fault);
    sqlite3_close(db_);
    db_ = nullptr;
    if (read) return true;
    values_.clear();
  }
  return false;
}

bool UserDefault::openValidStore(const std::string& path, std::string& failure) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      failure = sqlite3_errmsg(db_);
      return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Closing a connection checkpoints the log into the file; a damaged file
    // must go aside untouched, with its log.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string fault;
    Verdict verdict = inspect(db_, fault);
    if (verdict == Verdict::Unusable) {
      failure = fault;
      return false;
    }
    if (verdict != Verdict::Damaged) {
      // WAL keeps every commit whole across a killed process. NORMAL syncs the
      // log at checkpoints only: a commit is in the kernel's hands when COMMIT
      // returns, which a process kill cannot undo; only a power cut may lose it.
      if (queryColumn(db_, "PRAGMA journal_mode=WAL") != std::vector<std::string>{"wal"} ||
          !exec(db_, "PRAGMA synchronous=NORMAL")) {
        failure = std::string("no write-ahead log: ") + sqlite3_errmsg(db_);
        return false;
      }
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      // SQLite opens a file it may not write for reading only, and says so
      // only when a flush fails.
      if (sqlite3_db_readonly(db_, "main") == 1) {
        failure = "the file is read-only";
        return false;
      }
      if (verdict == Verdict::Empty) {
        std::string create = std::string("BEGIN IMMEDIATE; PRAGMA application_id=") + std::to_string(kApplicationId) +
                             "; " + kCreateTable + "; COMMIT;";
        if (!exec(db_, create.c_str())) {
          failure = std::string("cannot create the table: ") + sqlite3_errmsg(db_);
          return false;
        }
      }
      return true;
    }
    sqlite3_close(db_);
    db_ = nullptr;
    std::string error;
    std::string aside = moveAside(path, error);
    if (aside.empty()) {
      failure = "not a valid store (" + fault + ") and cannot be moved aside: " + error;
      return false;
    }
    logError("UserDefault: '%s' is not a valid store (%s); moved it to '%s' and started a fresh store", path.c_str(),
             fault.c_str(), aside.c_str());
  }
  failure = "still not a valid store after moving the damaged file aside";
  return false;
}

bool UserDefault::loadValues(std::string& failure) {
  values_.clear();
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      auto key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // A NULL is loaded as a null Value, which find treats like an absent key.
      values_[key ? key : ""] = readColumn(stmt, 1);
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    failure = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void UserDefault::close() {
  if (!opened_) return;
  // Must run while db_ is still open; the pending keys are dropped afterwards.
  flush();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  opened_ = false;
  values_.clear();
  pending_.clear();
}

void UserDefault::ensureOpen() {
  if (!opened_) open(FileUtils::getInstance()->getWritablePath() + kDefaultFileName);
}

// Returns null for a missing key or a null value, which makes the getters fall back to their
// default. The pointer refers into values_, so use it before the settings change or close.
const Value* UserDefault::find(const std::string& key) {
  ensureOpen();
  auto it = values_.find(key);
  return it == values_.end() || it->second.isNull() ? nullptr : &it->second;
}

// Changes memory only; nothing reaches the file until flush. A key set several times in between is
// written once, with its latest value.
void UserDefault::set(const std::string& key, Value value) {
  ensureOpen();
  values_[key] = std::move(value);
  pending_.insert(key);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
  const Value* v = find(key);
  return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
  const Value* v = find(key);
  return v ? v->asInt() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
  const Value* v = find(key);
  return v ? v->asString() : defaultValue;
}

// Booleans are kept as 0/1 in memory too, so a value reads the same before and after a reopen.
void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value ? 1 : 0)); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

bool UserDefault::flush() {
  if (pending_.empty()) return true;
  if (!db_) {
    pending_.clear();
    return true;
  }
  sqlite3_stmt* stmt = nullptr;
  bool ok = exec(db_, "BEGIN IMMEDIATE") &&
            sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", -1, &stmt, nullptr) ==
                SQLITE_OK;
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    sqlite3_bind_text(stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
    bindValue(stmt, 2, values_[*it]);
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  if (ok && exec(db_, "COMMIT")) {
    pending_.clear();
    if (commitHook()) commitHook()();
    return true;
  }
  logError("UserDefault: saving %zu values to '%s' failed: %s", pending_.size(), path_.c_str(), sqlite3_errmsg(db_));
  exec(db_, "ROLLBACK");
  return false;
}

}  // namespace engine
