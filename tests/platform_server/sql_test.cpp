// Writes that share a commit: each stands or falls alone.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform_server/sql.h"
#include "support/temp_dir.h"

namespace {

using platform_server::Database;

// Eight threads write through one database at the same time, so that good and failing writes have
// the chance to share a commit.
TEST(WritesTogether, EachWriteIsKeptOrDroppedOnItsOwn) {
    testsupport::TempDir dir;
    std::string reason;
    std::unique_ptr<Database> db = Database::Open(dir.File("shared.sqlite3"), 9, reason);
    ASSERT_TRUE(db) << reason;
    constexpr int kWriters = 8;
    constexpr int kWrites = 50;
    std::atomic<int> kept{0};
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer)
        writers.emplace_back([&, writer] {
            for (int n = 0; n < kWrites; ++n) {
                // Ids never collide between writers: writer 2 with n 5 gives 105, and the whole
                // range is 0 to 399.
                const int64_t id = writer * kWrites + n;
                // Every third write inserts its row and then fails: its row must go with it.
                const bool fails = id % 3 == 0;
                const bool ok = db->WriteTogether([&](Database::Session& session) {
                    // The insert has to come before the test of fails. The other way round, &&
                    // would skip the insert and leave no row to undo.
                    return session->Prepare("INSERT INTO regions (prefix, region) VALUES (?1, 'r')")
                               .Bind(1, std::to_string(id))
                               .Run() &&
                           !fails;
                });
                EXPECT_EQ(ok, !fails) << id;
                kept += ok;
            }
        });
    for (std::thread& writer : writers) writer.join();
    auto session = db->Read();
    // The second column counts the rows whose number divides by three, which are those of the
    // failed writes.
    platform_server::Query count =
        session->Prepare("SELECT COUNT(*), SUM(CAST(prefix AS INTEGER) % 3 = 0) FROM regions");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), kept.load());
    EXPECT_EQ(count.Int(1), 0);
    // Of 400 ids, (400 + 2) / 3 = 134 divide by three, zero included, so 266 rows stay.
    EXPECT_EQ(kept.load(), kWriters * kWrites - (kWriters * kWrites + 2) / 3);
}

}  // namespace
