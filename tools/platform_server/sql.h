#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform_server {

// One prepared statement in use: bind by position (from 1), step, read columns (from 0). It is reset
// and its bindings cleared when it goes, so the database's cached statement is ready again.
class Query {
  public:
    explicit Query(sqlite3_stmt* statement) : statement_(statement) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, std::string_view text);
    Query& Bind(int index, int64_t number);
    // True while there is a row to read.
    bool Step();
    // Runs a statement that returns no rows; false when it failed (a broken constraint, say).
    bool Run();

    std::string Text(int column) const;
    int64_t Int(int column) const;

  private:
    sqlite3_stmt* statement_;
};

// The server's one SQLite database: WAL, every statement prepared once and cached. The connection
// is shared by the server's threads, so every use holds the lock that `Lock()` returns.
class Database {
  public:
    // Opens (or creates) the file and applies the schema; nothing, with the reason, on failure.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& reason);
    ~Database();

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }
    Query Prepare(const char* sql);
    bool Execute(const char* sql);
    // A transaction that rolls back unless committed.
    class Transaction {
      public:
        explicit Transaction(Database& db);
        ~Transaction();
        bool Commit();

      private:
        Database& db_;
        bool done_ = false;
    };

    int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    // Rows the last statement changed.
    int Changes() const { return sqlite3_changes(db_); }
    std::string Error() const { return sqlite3_errmsg(db_); }

  private:
    explicit Database(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    std::mutex mutex_;
    std::map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace platform_server
