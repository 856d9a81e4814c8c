/*
 * Keeps settings as text in a map and mirrors the changes to an SQLite file. The constructor loads
 * the whole table through `open`; from then on getters parse the text in memory, and setters go
 * through `set`, which notes the changed keys. `flush` hands those keys to `Store::write`, which
 * puts them into one transaction. Errors of SQLite travel as StoreError no further than the
 * constructor and `flush`, where they are logged. Without a working store, `store_` stays null and
 * the map alone serves.
 */
#include "engine/storage/settings.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/trace.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(int code) : std::runtime_error(sqlite3_errstr(code)), code_(code) {}

  /// Whether the file itself is to blame, rather than a full disk, its folder or another process.
  bool isDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }

 private:
  int code_;
};

// Row and done are successes too, and the code is passed back so that a caller stepping through
// rows can tell them apart.
int checked(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw StoreError(code);
  return code;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string columnText(const Statement& row, int column) {
  // The length comes from the column, so zero bytes inside a text survive. A null pointer comes
  // with length 0 and gives an empty text.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
}

void bindText(const Statement& statement, int index, const std::string& text) {
  // SQLITE_STATIC makes no copy: `text` must stay alive and unchanged until the statement has run.
  checked(sqlite3_bind_text64(statement.get(), index, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

std::string toUri(const fs::path& file) {
  std::string uri = "file:";
  // Every byte is escaped, so a question mark or a percent sign in the path cannot be taken for
  // URI syntax: `a?` becomes `file:%61%3F`. The cast keeps bytes above 127 from being printed as
  // negative numbers.
  for (const char byte : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  return uri;
}

/// Junk, and a number that `T` cannot hold, read as 0.
template <class T>
T parseNumber(std::string_view text) {
  // Flags are stored as words. The word for false needs no case, because it fails to parse and so
  // gives 0.
  if (text == "true") return 1;
  T value{};
  // On failure `value` keeps its 0. Text after a number is ignored, so 2.5 read as an int gives 2.
  std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also accepts inf and nan for a float; they end up as 0 here.
  return std::isfinite(value) ? value : T{};
}

}  // namespace

/// The SQLite file. Every member throws StoreError when it fails.
class Settings::Store {
 public:
  explicit Store(const fs::path& file) {
    connect(toUri(file));
    // Set before the first statement, since switching the journal mode and creating the table may
    // already meet another process's lock.
    sqlite3_busy_timeout(database_.get(), kBusyMilliseconds);
    // With a write-ahead log, NORMAL lets a commit skip the wait for the disk and still survive a power cut
    // whole or not at all.
    execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    checkIntegrity();
    put_ = prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
  }

  /// For a place where not even a lock can be written. Gives nothing rather than throw.
  static Values salvage(const fs::path& file) {
    try {
      Store store;
      // `immutable` makes SQLite skip locking altogether. Neither the table nor the journal mode
      // is touched, as the public constructor would do.
      store.connect(toUri(file) + "?mode=ro&immutable=1");
      return store.readAll();
    } catch (const StoreError&) {
      return {};
    }
  }

  Values readAll() {
    Values values;
    const Statement rows = prepare("SELECT key, value FROM settings");
    while (checked(sqlite3_step(rows.get())) == SQLITE_ROW) values[columnText(rows, 0)] = columnText(rows, 1);
    return values;
  }

  // Each of `keys` must be in `values`; `Settings::set` sees to that by adding to both.
  void write(const Values& values, const std::set<std::string, std::less<>>& keys) {
    // Takes the write lock at once, so a busy file fails here, before there is anything to roll
    // back.
    execute("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : keys) put(key, values.at(key));
      execute("COMMIT");
    } catch (const StoreError&) {
      // Called without `checked`, so that a failing rollback does not hide the error that led to
      // it.
      sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  /// Long enough for another copy of the game to finish a flush, short enough not to be seen.
  static constexpr int kBusyMilliseconds = 20;

  Store() = default;

  void connect(const std::string& uri) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite can return a handle even when opening fails, so it is owned before the code is
    // checked; otherwise it would leak.
    database_.reset(handle);
    checked(code);
  }

  void execute(const char* sql) { checked(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    checked(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  /// A file that is cut short can otherwise pass for an empty store.
  void checkIntegrity() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    // The single row holds either `ok` or the first problem found.
    checked(sqlite3_step(verdict.get()));
    if (columnText(verdict, 0) != "ok") throw StoreError(SQLITE_CORRUPT);
  }

  // The statement still points at these texts afterwards, which is harmless because the next `put`
  // binds both anew before stepping.
  void put(const std::string& key, const std::string& value) {
    bindText(put_, 1, key);
    bindText(put_, 2, value);
    sqlite3_step(put_.get());
    // Resetting also reports how the step went.
    checked(sqlite3_reset(put_.get()));
  }

  // Must be declared before `put_`: members are destroyed in reverse order, and `sqlite3_close`
  // refuses while a statement is still open.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
  Statement put_{nullptr, sqlite3_finalize};
};

Settings::Settings(fs::path file) : file_(std::move(file)) {
  try {
    try {
      open();
    } catch (const StoreError& error) {
      // By now the failed Store is destroyed and its file closed, so the file can be renamed. Any
      // other error, or a failed rename, goes to the outer handler, as does a failure of the
      // second `open`.
      if (!error.isDamage() || !setAside(error.what())) throw;
      open();
    }
  } catch (const StoreError& error) {
    values_ = Store::salvage(file_);
    reportUnwritable(error.what());
  }
}

Settings::~Settings() { flush(); }

bool Settings::getBool(std::string_view key) const { return getFloat(key) != 0; }
int Settings::getInt(std::string_view key) const { return parseNumber<int>(getText(key)); }
float Settings::getFloat(std::string_view key) const { return parseNumber<float>(getText(key)); }

std::string Settings::getText(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

Settings& Settings::setBool(std::string_view key, bool value) { return set(key, value ? "true" : "false"); }
Settings& Settings::setInt(std::string_view key, int value) { return set(key, std::to_string(value)); }
// Prints the shortest text that reads back as the same float, such as 0.1.
Settings& Settings::setFloat(std::string_view key, float value) { return set(key, fmt::format("{}", value)); }
Settings& Settings::setText(std::string_view key, std::string_view value) {
  return set(key, std::string(value));
}

void Settings::flush() {
  if (!store_ || changed_.empty()) return;
  try {
    store_->write(values_, changed_);
    // Reached only after the commit, so after a failure the keys remain and the next flush tries
    // them again.
    changed_.clear();
  } catch (const StoreError& error) {
    reportUnwritable(error.what());
  }
}

Settings& Settings::set(std::string_view key, std::string value) {
  trace("setting", fmt::format("{} {}", key, value));
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  // A new key counts as changed even if its value is empty and thus equals the entry just made.
  // The comparison must precede the move below.
  if (isNew || entry->second != value) changed_.emplace(key);
  entry->second = std::move(value);
  return *this;
}

void Settings::open() {
  auto store = std::make_unique<Store>(file_);
  values_ = store->readAll();
  // Assigned last, so that a failed read leaves `store_` null and later flushes do nothing.
  store_ = std::move(store);
}

bool Settings::setAside(std::string_view reason) const {
  std::error_code error;
  std::string aside = file_.string() + ".damaged";
  // Earlier copies are kept: the names tried end in .damaged, .damaged2, .damaged3 and so on.
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", file_.string(), number);
  }
  fs::rename(file_, aside, error);
  if (error) return false;
  // A log left behind would be played back into the fresh store.
  for (const char* suffix : {"-wal", "-shm"}) fs::rename(file_.string() + suffix, aside + suffix, error);
  logError("{}: {}; kept as {}, starting afresh", file_.string(), reason, aside);
  return true;
}

void Settings::reportUnwritable(std::string_view reason) {
  if (!failureLogged_) logError("{}: {}; progress is not being saved", file_.string(), reason);
  failureLogged_ = true;
}

}  // namespace kh
