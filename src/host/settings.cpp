#include "host/settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "host/files.h"
#include "host/log.h"

namespace host {

namespace {

constexpr const char* kFileName = "settings.sqlite3";
constexpr const char* kInMemory = ":memory:";
// With a write-ahead log and full sync, each write costs one sync of the log and is still on disk
// when it returns. Making a new file needs no sync of its own: a file cut short there holds no
// setting yet and is replaced as damaged, and the first write's sync takes the table along. The
// value column has no declared type, so each value keeps the storage class it was written with.
constexpr const char* kSetUp =
    "PRAGMA synchronous = OFF;"
    "PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value);"
    "PRAGMA synchronous = FULL";
// How long SQLite keeps retrying a locked database before a statement fails as busy.
constexpr int kBusyTimeoutMs = 2000;

using DatabasePtr = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Binder = std::function<void(sqlite3_stmt*)>;
using RowReader = std::function<void(sqlite3_stmt*)>;

// Gives a null pointer when the SQL is refused; the result code is dropped, so callers test the
// pointer and read sqlite3_errmsg. The persistent flag tells SQLite the statement will be kept and
// reused.
StatementPtr Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return StatementPtr(statement, &sqlite3_finalize);
}

std::string ColumnText(sqlite3_stmt* row) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 0))) : std::string();
}

// A sound database answers quick_check with "ok"; otherwise it names the first problem found, over
// several lines, which are joined to keep the log line whole.
bool QuickCheck(sqlite3* db, std::string& reason) {
    StatementPtr check = Prepare(db, "PRAGMA quick_check(1)");
    // A file that cannot be read as a database fails here without a row, so the reason comes from
    // the connection instead.
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    reason = ColumnText(check.get());
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return reason == "ok";
}

// One open database with its prepared statements.
class Store {
  public:
    static std::unique_ptr<Store> Open(const std::string& path, std::string& reason) {
        sqlite3* db = nullptr;
        int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand back a connection even when opening fails, so the Store takes ownership
        // first and closes it on every path. The message is copied into reason before that
        // happens.
        std::unique_ptr<Store> store(new Store(db));
        if (opened != SQLITE_OK || !store->SetUp(reason)) {
            if (opened != SQLITE_OK) reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
            return nullptr;
        }
        return store;
    }

    bool Find(const std::string& key, const RowReader& onRow) {
        // A failed read counts as not found, which leaves the caller's default in place.
        return Run(select_.get(), "Could not read the setting ", &key, nullptr, onRow) == SQLITE_ROW;
    }
    void Put(const std::string& key, const Binder& bindValue) {
        Run(upsert_.get(), "Could not store the setting ", &key, bindValue, nullptr);
    }
    void Remove(const std::string& key) { Run(remove_.get(), "Could not delete the setting ", &key); }
    void RemoveAll() { Run(clear_.get(), "Could not delete the settings", nullptr); }

  private:
    explicit Store(sqlite3* db) : db_(db, &sqlite3_close) {}

    bool SetUp(std::string& reason) {
        sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
        if (!QuickCheck(db_.get(), reason)) return false;
        if (sqlite3_exec(db_.get(), kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
            reason = sqlite3_errmsg(db_.get());
            return false;
        }
        // A table of another shape refuses a statement; its message is the reason, not a later one's.
        return Prepared(select_, "SELECT value FROM settings WHERE key = ?1", reason) &&
               Prepared(upsert_,
                        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                        "ON CONFLICT (key) DO UPDATE SET value = excluded.value "
                        "WHERE value IS NOT excluded.value OR typeof(value) IS NOT typeof(excluded.value)",
                        reason) &&
               Prepared(remove_, "DELETE FROM settings WHERE key = ?1", reason) &&
               Prepared(clear_, "DELETE FROM settings", reason);
    }

    bool Prepared(StatementPtr& statement, const char* sql, std::string& reason) {
        statement = Prepare(db_.get(), sql);
        if (!statement) reason = sqlite3_errmsg(db_.get());
        return statement != nullptr;
    }

    // Steps the statement once with the key as ?1 and whatever bind adds, then resets it. Every
    // statement ends in autocommit, so a write is durable once this returns.
    int Run(sqlite3_stmt* statement, const char* failure, const std::string* key,
            const Binder& bind = nullptr, const RowReader& onRow = nullptr) {
        // SQLITE_STATIC makes SQLite use the key's own bytes without a copy, so the key must
        // outlive the step; the bindings are cleared before returning.
        if (key) sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (bind) bind(statement);
        int result = sqlite3_step(statement);
        // Column values are valid only until the reset below, so onRow must copy what it needs.
        if (result == SQLITE_ROW && onRow) onRow(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            Log::Error(failure + (key ? *key : "") + " (" + sqlite3_errmsg(db_.get()) + ")");
        // Ends the statement even when a row was returned; a select left unreset would keep its
        // read transaction open.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result;
    }

    // Declared first so that it closes after the statements are finalized.
    DatabasePtr db_;
    // A unique_ptr with a function pointer deleter has no default constructor, so each starts as
    // null with its deleter named. SetUp fills them in.
    StatementPtr select_{nullptr, &sqlite3_finalize};
    StatementPtr upsert_{nullptr, &sqlite3_finalize};
    StatementPtr remove_{nullptr, &sqlite3_finalize};
    StatementPtr clear_{nullptr, &sqlite3_finalize};
};

// Null until a store is opened and again after Close. Being a local static, it is created on first
// use.
std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> store;
    return store;
}

// What the fallback store holds is lost when it is closed or replaced by Open. The result is null
// if even that store cannot be opened; reads then find nothing and writes are dropped.
Store* Active() {
    std::string reason;
    if (!Current()) Current() = Store::Open(kInMemory, reason);
    return Current().get();
}

bool Exists(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw for a file system error; a path that cannot be
    // examined counts as absent.
    return std::filesystem::exists(path, error);
}

// Keeps the damaged file beside under a name no earlier copy has. Returns the new name, or empty
// when the file stayed where it was.
std::string MoveAside(const std::string& path) {
    std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    // If "x.corrupt-1000" is taken, the next names tried are "x.corrupt-1000-2" and
    // "x.corrupt-1000-3".
    for (int copy = 2; Exists(aside); ++copy) aside = base + "-" + std::to_string(copy);
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
}

void LogUnusable(const std::string& path, const std::string& reason) {
    Log::Error("Could not open the settings database " + path + " (" + reason +
               "); settings are kept in memory only");
}

// Tries a fresh database once, and only after the old file has been moved, so that file is never
// overwritten. With no file at the path there is nothing to move and it gives up. The reason is
// taken by value because the second attempt reuses it.
std::unique_ptr<Store> Recover(const std::string& path, std::string reason) {
    std::string aside = Exists(path) ? MoveAside(path) : "";
    if (aside.empty()) {
        LogUnusable(path, reason);
        return nullptr;
    }
    Log::Error("The settings database " + path + " is damaged (" + reason + "); moved it to " + aside);
    std::unique_ptr<Store> fresh = Store::Open(path, reason);
    if (!fresh) LogUnusable(path, reason);
    return fresh;
}

// True when the key has a row, whatever the type of its value.
bool Lookup(const std::string& key, const RowReader& onRow) {
    Store* store = Active();
    return store && store->Find(key, onRow);
}

void Put(const std::string& key, const Binder& bindValue) {
    if (Store* store = Active()) store->Put(key, bindValue);
}

}  // namespace

bool Settings::Open(const std::string& path) {
    // The old store is closed first, so reopening the same path does not compete with its own
    // connection.
    Close();
    std::string reason;
    Current() = Store::Open(path, reason);
    if (!Current()) Current() = Recover(path, reason);
    // Also true when a damaged file was replaced by an empty database. After false, the next
    // access falls back to memory.
    return Current() != nullptr;
}

bool Settings::OpenInDataFolder() { return Open(Files::DataPath(kFileName)); }

void Settings::Close() { Current().reset(); }

int Settings::GetInt(const std::string& key, int defaultValue) {
    int value = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        // Types are not converted: after SetFloat stores 3.0, GetInt with default 7 returns 7.
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = sqlite3_column_int(row, 0);
    });
    return value;
}

void Settings::SetInt(const std::string& key, int value) {
    Put(key, [value](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); });
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    float value = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_FLOAT)
            value = static_cast<float>(sqlite3_column_double(row, 0));
    });
    return value;
}

void Settings::SetFloat(const std::string& key, float value) {
    // Widening to double is exact, so GetFloat's cast back yields the same float.
    Put(key, [value](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 2, value); });
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) value = ColumnText(row);
    });
    return value;
}

void Settings::SetString(const std::string& key, const std::string& value) {
    // Capturing by reference and binding without a copy both work because the statement has run
    // and its bindings are cleared before Put returns.
    Put(key, [&value](sqlite3_stmt* statement) {
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

// Without a row reader, Run just reports whether a row came back.
bool Settings::HasKey(const std::string& key) { return Lookup(key, nullptr); }

void Settings::DeleteKey(const std::string& key) {
    // Deleting a key that has no row is not an error and logs nothing.
    if (Store* store = Active()) store->Remove(key);
}

void Settings::DeleteAll() {
    // Removes the rows but keeps the table, so the prepared statements stay usable.
    if (Store* store = Active()) store->RemoveAll();
}

}  // namespace host
