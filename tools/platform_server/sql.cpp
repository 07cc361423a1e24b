/*
 * Runs the server's SQLite database through a pool of connections. Open makes the first connection
 * and the tables, then starts a thread that checkpoints the write-ahead log on a connection of its
 * own. Read and Write lend a pooled connection as a Session, Write also holding the writer lock.
 * Each connection caches its prepared statements and lends them out as Query objects.
 * WriteTogether gathers the work of several threads into one transaction, which one of them runs.
 */
#include "platform_server/sql.h"

#include <algorithm>

namespace platform_server {

namespace {

// Times are Unix seconds; e-mail addresses compare without regard to ASCII case.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  first_name TEXT NOT NULL,
  last_name TEXT NOT NULL,
  zip_code TEXT NOT NULL,
  luid TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('access', 'refresh')),
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS games (
  id TEXT PRIMARY KEY,
  title TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS game_events (
  game_id TEXT NOT NULL REFERENCES games(id),
  event TEXT NOT NULL,
  member TEXT NOT NULL,
  badge_tag TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (game_id, event));
CREATE TABLE IF NOT EXISTS badges (
  game_id TEXT NOT NULL REFERENCES games(id),
  tag TEXT NOT NULL,
  title TEXT NOT NULL,
  description TEXT NOT NULL,
  title_sp TEXT NOT NULL,
  description_sp TEXT NOT NULL,
  image TEXT NOT NULL,
  PRIMARY KEY (game_id, tag));
CREATE TABLE IF NOT EXISTS registrations (
  account_id INTEGER NOT NULL,
  game_id TEXT NOT NULL,
  registered_at INTEGER NOT NULL,
  PRIMARY KEY (account_id, game_id));
CREATE TABLE IF NOT EXISTS awards (
  account_id INTEGER NOT NULL,
  game_id TEXT NOT NULL,
  tag TEXT NOT NULL,
  awarded_at INTEGER NOT NULL,
  PRIMARY KEY (account_id, game_id, tag));
CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL,
  game_id TEXT NOT NULL,
  event TEXT NOT NULL,
  data TEXT NOT NULL,
  received_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS regions (
  prefix TEXT PRIMARY KEY,
  region TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ads (
  adid TEXT NOT NULL,
  region TEXT NOT NULL,
  text TEXT NOT NULL,
  sponsor_url TEXT NOT NULL,
  url TEXT NOT NULL,
  url2 TEXT NOT NULL,
  PRIMARY KEY (adid, region));
CREATE TABLE IF NOT EXISTS ad_translations (
  adid TEXT NOT NULL,
  region TEXT NOT NULL,
  language TEXT NOT NULL,
  text TEXT NOT NULL,
  url TEXT NOT NULL,
  url2 TEXT NOT NULL,
  PRIMARY KEY (adid, region, language));
CREATE TABLE IF NOT EXISTS sponsors (
  page TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  site TEXT NOT NULL,
  action TEXT NOT NULL,
  action_sp TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS password_resets (
  hash TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL,
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS outbox (
  id INTEGER PRIMARY KEY,
  recipient TEXT NOT NULL,
  subject TEXT NOT NULL,
  file TEXT NOT NULL,
  created_at INTEGER NOT NULL);
)";

// Every connection's own settings; WAL is kept in the file.
constexpr const char* kConnectionSetUp = "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";
// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;
// As SQLite's own automatic checkpoint.
constexpr int kLogPagesPerCheckpoint = 1000;

}  // namespace

// The statement belongs to the connection's cache, so it is made ready for reuse, not finalized.
// Resetting ends its hold on the database, and the bindings are cleared separately because a reset
// keeps them.
Query::~Query() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. Indexes
// start at 1.
Query& Query::Bind(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Query& Query::Bind(int index, int64_t number) {
    sqlite3_bind_int64(statement_, index, number);
    return *this;
}

// False means there is no row to read, whether the rows have ended or the statement failed.
bool Query::Step() { return sqlite3_step(statement_) == SQLITE_ROW; }

// For statements that return no rows: one that yields a row counts as not done.
bool Query::Run() { return sqlite3_step(statement_) == SQLITE_DONE; }

std::string Query::Text(int column) const {
    // The text is asked for before its size, since the conversion to text can change the byte
    // count. NULL reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
}

int64_t Query::Int(int column) const { return sqlite3_column_int64(statement_, column); }

Connection::~Connection() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Statements are cached by the address of their text, which is always a literal.
Query Connection::Prepare(const char* sql) {
    // A reference into the cache, so a new statement is stored as it is prepared. If preparing
    // fails the entry stays null and the next call tries again.
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Query(statement);
}

bool Connection::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::unique_ptr<Connection> Database::Connect(std::string& reason, bool* damaged) {
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX drops SQLite's own lock on the connection, so only one thread may use it
    // at a time; the pool keeps to that by lending each connection to one Session.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and must be closed;
        // the message is copied first.
        reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    auto connection = std::make_unique<Connection>(db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // In place of the automatic checkpoint, which the committing writer would run.
    sqlite3_wal_hook(db, &Database::LogGrew, this);
    // Opening does not yet read the file, so one that is no database shows up only when statements
    // run. That is why damaged is set here and not after a failed open; the caller gives it its
    // starting value.
    if (!connection->Execute(kConnectionSetUp)) {
        reason = connection->Error();
        if (damaged) *damaged = connection->Damaged();
        return nullptr;
    }
    return connection;
}

void Connection::Checkpoint() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool Connection::Damaged() const {
    // The low byte is the primary code: the extended code 267 becomes 11, SQLITE_CORRUPT.
    const int code = sqlite3_errcode(db_) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::unique_ptr<Database> Database::Open(const std::string& path, size_t connections, std::string& reason,
                                         bool* damaged) {
    // A pool size of 0 is raised to 1, as the first connection is always made.
    std::unique_ptr<Database> database(new Database(path, std::max<size_t>(1, connections)));
    std::unique_ptr<Connection> first = database->Connect(reason, damaged);
    if (!first) return nullptr;
    if (!first->Execute(kSchema)) {
        reason = first->Error();
        if (damaged) *damaged = first->Damaged();
        return nullptr;
    }
    // all_ owns the connections; free_ only points at those not lent out.
    database->free_.push_back(first.get());
    database->all_.push_back(std::move(first));
    if (std::unique_ptr<Connection> checkpoints = database->Connect(reason))
        database->checkpointer_ = std::thread(&Database::Checkpoints, database.get(), std::move(checkpoints));
    return database;
}

Database::~Database() {
    {
        // Set under the mutex so that the checkpoint thread cannot miss it between testing its
        // condition and falling asleep. The join keeps the members alive until that thread has
        // ended.
        std::lock_guard lock(checkpointMutex_);
        closing_ = true;
    }
    checkpointWanted_.notify_one();
    if (checkpointer_.joinable()) checkpointer_.join();
}

// SQLite calls this in the committing thread after a commit, with the log's size in pages. It only
// raises a flag, so the commit does not pay for the checkpoint; returning an error would make the
// committing statement report one.
int Database::LogGrew(void* database, sqlite3*, const char*, int pages) {
    if (pages < kLogPagesPerCheckpoint) return SQLITE_OK;
    auto* self = static_cast<Database*>(database);
    {
        std::lock_guard lock(self->checkpointMutex_);
        self->wantCheckpoint_ = true;
    }
    self->checkpointWanted_.notify_one();
    return SQLITE_OK;
}

// A passive checkpoint copies what no reader still needs and lets writers go on meanwhile.
void Database::Checkpoints(std::unique_ptr<Connection> connection) {
    std::unique_lock lock(checkpointMutex_);
    for (;;) {
        checkpointWanted_.wait(lock, [&] { return wantCheckpoint_ || closing_; });
        if (closing_) return;
        // Cleared before the mutex is let go, so growth reported during the checkpoint starts
        // another round. Unlocking meanwhile keeps LogGrew from holding up a commit.
        wantCheckpoint_ = false;
        lock.unlock();
        connection->Checkpoint();
        lock.lock();
    }
}

// A new connection is opened while the pool has room; one that fails to open is not counted, and
// the caller waits for one of the others.
Connection& Database::Acquire() {
    std::unique_lock lock(poolMutex_);
    while (free_.empty()) {
        if (all_.size() < max_) {
            std::string reason;
            if (std::unique_ptr<Connection> connection = Connect(reason)) {
                // Goes into all_ alone, since it is lent at once; Release puts it in free_ later.
                all_.push_back(std::move(connection));
                return *all_.back();
            }
        }
        released_.wait(lock);
    }
    Connection* connection = free_.back();
    free_.pop_back();
    return *connection;
}

void Database::Release(Connection* connection) {
    {
        std::lock_guard lock(poolMutex_);
        free_.push_back(connection);
    }
    released_.notify_one();
}

Database::Session Database::Read() { return Session(*this, Acquire(), {}); }

Database::Session Database::Write() {
    // The writer lock comes before the connection, so queued writers do not use up connections
    // that readers could have.
    std::unique_lock writing(writeMutex_);
    return Session(*this, Acquire(), std::move(writing));
}

// One writer at a time leads: it takes what is waiting, runs it, and hands each its result.
bool Database::WriteTogether(const std::function<bool(Session&)>& work) {
    // Lives on this thread's stack while another thread may work through the pointer, so the
    // function must not return before done is set.
    Pending mine{&work};
    std::unique_lock lock(batchMutex_);
    waiting_.push_back(&mine);
    while (!mine.done) {
        // If A is running its batch when B and C arrive, both queue and wait. Once A finishes,
        // whichever wakes first leads a batch with both, and the other finds itself done.
        if (batching_) {
            batchDone_.wait(lock);
            continue;
        }
        batching_ = true;
        std::vector<Pending*> batch;
        batch.swap(waiting_);
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        // Set under the mutex and after RunBatch, so a thread that sees done also sees its final
        // ok.
        for (Pending* pending : batch) pending->done = true;
        batching_ = false;
        batchDone_.notify_all();
    }
    return mine.ok;
}

void Database::RunBatch(const std::vector<Pending*>& batch) {
    Session session = Write();
    // Declared after the session, so it ends first, while the connection and the writer lock are
    // still held.
    Transaction transaction(session);
    for (Pending* pending : batch) {
        // The savepoint lets one failed work be undone without the rest. ROLLBACK TO leaves it
        // open, so RELEASE follows in both cases. A work must not begin a Transaction itself, as
        // SQLite refuses one inside another.
        session->Prepare("SAVEPOINT one_write").Run();
        pending->ok = (*pending->work)(session);
        if (!pending->ok) session->Prepare("ROLLBACK TO one_write").Run();
        session->Prepare("RELEASE one_write").Run();
    }
    // Nothing is kept if the commit fails, so works that had succeeded are reported as failed too.
    if (transaction.Commit()) return;
    for (Pending* pending : batch) pending->ok = false;
}

// The transaction's own statements are prepared once per connection, as every other is.
Database::Transaction::Transaction(Session& session) : session_(session) {
    // IMMEDIATE takes the database's write lock now, not at the first change, so a clash with
    // another writer shows before any work is done.
    session_->Prepare("BEGIN IMMEDIATE").Run();
}

Database::Transaction::~Transaction() {
    // Leaving the scope without Commit, by an early return or an exception, undoes the changes.
    if (!done_) session_->Prepare("ROLLBACK").Run();
}

bool Database::Transaction::Commit() {
    done_ = true;
    return session_->Prepare("COMMIT").Run();
}

}  // namespace platform_server
