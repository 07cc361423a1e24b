#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform_server {

// One prepared statement in use: bind by position (from 1), step, read columns (from 0). It is reset
// and its bindings cleared when it goes, so the connection's cached statement is ready again.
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

// One SQLite connection with its statements, each prepared once.
class Connection {
  public:
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Query Prepare(const char* sql);
    bool Execute(const char* sql);
    int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    // Rows the last statement changed.
    int Changes() const { return sqlite3_changes(db_); }
    std::string Error() const { return sqlite3_errmsg(db_); }
    // Whether the last failure was a damaged file (or one that is no database at all).
    bool Damaged() const;
    // Copies what it can of the write-ahead log into the file, leaving writers be.
    void Checkpoint();

  private:
    sqlite3* db_;
    std::map<const char*, sqlite3_stmt*> statements_;
};

// The server's one SQLite database file (WAL) behind a pool of connections, so that the server's
// threads read side by side. Writers take turns on a lock of their own rather than SQLite's busy
// wait, which sleeps.
class Database {
  public:
    // A connection lent for a while; a writing one holds the write lock too.
    class Session {
      public:
        Session(Database& db, Connection& connection, std::unique_lock<std::mutex> writing)
            : db_(db), connection_(&connection), writing_(std::move(writing)) {}
        ~Session() { db_.Release(connection_); }
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

        Connection* operator->() { return connection_; }

      private:
        Database& db_;
        Connection* connection_;
        std::unique_lock<std::mutex> writing_;
    };

    // A transaction on a writing session that rolls back unless committed.
    class Transaction {
      public:
        explicit Transaction(Session& session);
        ~Transaction();
        bool Commit();

      private:
        Session& session_;
        bool done_ = false;
    };

    // Opens (or creates) the file and applies the schema; nothing, with the reason (and whether the
    // file is damaged), on failure. At most `connections` are open at once; a session waits for one
    // beyond that.
    static std::unique_ptr<Database> Open(const std::string& path, size_t connections, std::string& reason,
                                          bool* damaged = nullptr);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Session Read();
    Session Write();
    // Runs `work` in a write transaction with the other writes waiting at the same time, so that
    // they share one commit rather than queue for one each. Each runs in a savepoint of its own: one
    // that fails (returns false) leaves the others. True once its work is committed.
    bool WriteTogether(const std::function<bool(Session&)>& work);

  private:
    struct Pending {
        const std::function<bool(Session&)>* work;
        bool ok = false;
        bool done = false;
    };
    void RunBatch(const std::vector<Pending*>& batch);
    // The log is copied into the file on a thread of its own, so that no write waits for the
    // disk's syncs that copying takes.
    void Checkpoints(std::unique_ptr<Connection> connection);
    static int LogGrew(void* database, sqlite3* db, const char* name, int pages);

    Database(std::string path, size_t connections) : path_(std::move(path)), max_(connections) {}
    std::unique_ptr<Connection> Connect(std::string& reason, bool* damaged = nullptr);
    Connection& Acquire();
    void Release(Connection* connection);

    std::string path_;
    size_t max_;
    std::mutex poolMutex_;
    std::condition_variable released_;
    std::vector<std::unique_ptr<Connection>> all_;
    std::vector<Connection*> free_;
    std::mutex writeMutex_;
    std::mutex batchMutex_;
    std::condition_variable batchDone_;
    std::vector<Pending*> waiting_;
    bool batching_ = false;
    std::thread checkpointer_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWanted_;
    bool wantCheckpoint_ = false;
    bool closing_ = false;
};

}  // namespace platform_server
