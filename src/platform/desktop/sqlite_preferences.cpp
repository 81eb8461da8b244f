#include "platform/desktop/sqlite_preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/base/log.h"
#include "platform/desktop/startup_error.h"
#include "platform/desktop/user_folders.h"

namespace pallidora {
namespace {

// Long enough for a backup tool to finish reading, short enough not to be seen as a hang.
constexpr int kBusyTimeoutMs = 250;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  explicit SqliteError(sqlite3* database) : SqliteError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

  // The statements are fixed, so a plain SQL error means that the table is not what this game made.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  bool MeansNotWritable() const { return code == SQLITE_READONLY || code == SQLITE_PERM; }

  int code;
};

// One prepared statement. Every failure throws SqliteError.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  // Text is not copied, so it has to outlast the steps.
  void Bind(const std::string& text) {
    Check(sqlite3_bind_text64(statement, ++bound, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void Bind(int number) { Check(sqlite3_bind_int(statement, ++bound, number)); }

  // True while there is a row to read.
  bool Step() { return Check(sqlite3_step(statement)) == SQLITE_ROW; }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "";
  }
  CachedPreferences::Value Value(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
    return Text(column);
  }

 private:
  int Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(database);
    return result;
  }

  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
  int bound = 0;
};

void Execute(sqlite3* database, const char* sql, const auto&... parameters) {
  Statement statement(database, sql);
  (statement.Bind(parameters), ...);
  while (statement.Step()) {
  }
}

void CheckIntegrity(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check");
  if (check.Step() && check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, check.Text(0));
}

}  // namespace

void SqlitePreferences::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SqlitePreferences::SqlitePreferences(std::filesystem::path path) : file(std::move(path)) {
  try {
    try {
      Open();
    } catch (const SqliteError& error) {
      if (error.MeansNotWritable()) throw StorageNotWritable(file.parent_path());
      if (!error.MeansDamage()) throw;
      LogError("{} is damaged: {}", file.string(), error.what());
      MoveAside();
      Open();
    }
  } catch (const StartupError&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw StartupError(fmt::format("Cannot open the save in {}: {}", file.string(), error.what()));
  }
}

void SqlitePreferences::Open() {
  // Opened in spite of that, the save would be read and then refused at every write.
  if (access(file.c_str(), W_OK) != 0 && errno != ENOENT) throw StorageNotWritable(file.parent_path());
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  database.reset(connection);
  if (result != SQLITE_OK) throw SqliteError(connection);
  if (sqlite3_db_readonly(connection, "main") == 1) throw StorageNotWritable(file.parent_path());

  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  CheckIntegrity(connection);
  Execute(connection, "PRAGMA journal_mode=WAL");
  Execute(connection, "PRAGMA synchronous=FULL");
  Execute(connection, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

  Values stored;
  for (Statement rows(connection, "SELECT key, value FROM prefs"); rows.Step();) stored[rows.Text(0)] = rows.Value(1);
  Reset(std::move(stored));
}

void SqlitePreferences::MoveAside() {
  // The write-ahead log may hold the newest save, so it goes along as it is instead of being folded in.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();
  const std::string aside = UnusedPath(file.string() + ".damaged");
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (std::filesystem::exists(file.string() + suffix))
      std::filesystem::rename(file.string() + suffix, aside + suffix);
  }
  LogWarning("The damaged file is kept as {}", aside);
}

bool SqlitePreferences::Store(const Values& current, const std::set<std::string>& changed) {
  sqlite3* connection = database.get();
  try {
    Execute(connection, "BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
      if (const auto entry = current.find(key); entry != current.end()) {
        std::visit([&](const auto& value) { Execute(connection, "REPLACE INTO prefs VALUES(?, ?)", key, value); },
                   entry->second);
      } else {
        Execute(connection, "DELETE FROM prefs WHERE key = ?", key);
      }
    }
    Execute(connection, "COMMIT");
    return true;
  } catch (const SqliteError& error) {
    LogError("Cannot write {}: {}", file.string(), error.what());
    // Fails, harmlessly, where the error has rolled the transaction back already.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
}

}  // namespace pallidora
