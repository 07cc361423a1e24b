/*
 * Exercises the settings store, typed values under string keys kept in an SQLite file and reached
 * through static functions. The store is shared by the whole process, so the fixture opens it in a
 * data folder of its own, and tests that need another state close it or open another path. The
 * first tests cover values, types and keys; the later ones cover what survives closing, a killed
 * process, an unusable path and damaged files. Captured log lines are part of what is checked,
 * since a fallback or a moved file must be reported once and ordinary use must stay silent.
 */
#include "host/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "host/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using host::LogLevel;
using host::Settings;

// The files beside path whose names start with its name followed by prefix.
std::vector<std::string> FilesBeside(const std::string& path, const std::string& prefix) {
    std::vector<std::string> found;
    std::filesystem::path target(path);
    // For settings.sqlite3 and ".corrupt-" this finds names such as settings.sqlite3.corrupt-1,
    // whatever follows the prefix, but not the database itself.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        if (entry.path().filename().string().starts_with(target.filename().string() + prefix))
            found.push_back(entry.path().string());
    // The directory is listed in no set order, so sorting keeps the result the same from run to
    // run.
    std::sort(found.begin(), found.end());
    return found;
}

// Replaces bytes in place and leaves the rest of the file as it was. The file must exist: opening
// for both reading and writing neither creates nor empties it, whereas writing alone would empty
// it.
void Overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Members are built in the order declared and destroyed in reverse, so the log capture is there
// before the data folder is set up and until after it is gone.
class SettingsTest : public ::testing::Test {
  protected:
    // The file the fixture already has open, so a test can close and reopen it or look into it
    // through a second connection.
    std::string DatabasePath() const { return data.File("settings.sqlite3"); }

    testsupport::LogCapture log;
    testsupport::ScopedDataFolder data;
};

TEST_F(SettingsTest, EveryTypeRoundTrips) {
    Settings::SetInt("SoundMuted", 1);
    Settings::SetInt("lowest", INT_MIN);
    Settings::SetInt("highest", INT_MAX);
    Settings::SetFloat("volume", 0.35f);
    Settings::SetFloat("tiny", -1.0e-30f);
    Settings::SetString("Vask_Email", "ana@example.org");
    Settings::SetString("empty", "");
    Settings::SetString("Language", "Ñandú ✓");
    // The length is given because the literal would otherwise end at its embedded null. All three
    // bytes must come back.
    Settings::SetString("nul", std::string("a\0b", 3));

    EXPECT_EQ(Settings::GetInt("SoundMuted"), 1);
    EXPECT_EQ(Settings::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Settings::GetInt("highest"), INT_MAX);
    // Floats are compared exactly, without a tolerance: storing one must not change its last bit.
    EXPECT_EQ(Settings::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Settings::GetFloat("tiny"), -1.0e-30f);
    EXPECT_EQ(Settings::GetString("Vask_Email"), "ana@example.org");
    // The default differs from the stored value, so this tells a stored empty string from a
    // missing key.
    EXPECT_EQ(Settings::GetString("empty", "default"), "");
    EXPECT_EQ(Settings::GetString("Language"), "Ñandú ✓");
    EXPECT_EQ(Settings::GetString("nul"), std::string("a\0b", 3));
    EXPECT_TRUE(log.lines().empty());
}

// A getter of the wrong type gives its default, just as for a missing key, and converts nothing:
// the string "12" does not read as the integer 12, nor the integer 3 as the float 3.
TEST_F(SettingsTest, AValueReadsOnlyAsTheTypeItWasStoredAs) {
    Settings::SetInt("count", 3);
    Settings::SetFloat("volume", 0.5f);
    Settings::SetString("digits", "12");

    EXPECT_EQ(Settings::GetString("count", "none"), "none");
    EXPECT_EQ(Settings::GetFloat("count", -1), -1);
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);
    EXPECT_EQ(Settings::GetString("volume"), "");
    EXPECT_EQ(Settings::GetInt("digits", 7), 7);
    EXPECT_EQ(Settings::GetFloat("digits", 2), 2);
    EXPECT_EQ(Settings::GetInt("missing"), 0);
    EXPECT_EQ(Settings::GetFloat("missing"), 0);
    EXPECT_EQ(Settings::GetString("missing"), "");

    Settings::SetString("count", "three");
    EXPECT_EQ(Settings::GetInt("count", -1), -1) << "a write of another type replaces the value";
    EXPECT_EQ(Settings::GetString("count"), "three");
    // An equal value of another type is a change too.
    Settings::SetInt("count", 3);
    Settings::SetFloat("count", 3.0f);
    EXPECT_EQ(Settings::GetInt("count", -1), -1);
    EXPECT_EQ(Settings::GetFloat("count"), 3.0f);
    Settings::SetString("digits", "12");
    Settings::SetInt("digits", 12);
    EXPECT_EQ(Settings::GetString("digits", "none"), "none");
    EXPECT_EQ(Settings::GetInt("digits"), 12);
}

TEST_F(SettingsTest, HasKeyDeleteKeyAndDeleteAll) {
    Settings::SetInt("bronzeBadge", 0);
    Settings::SetString("Vask_Email", "ana@example.org");
    Settings::SetFloat("volume", 1);
    EXPECT_TRUE(Settings::HasKey("bronzeBadge")) << "a stored 0 is still a key";
    EXPECT_FALSE(Settings::HasKey("silverBadge"));

    Settings::DeleteKey("bronzeBadge");
    // Deleting an absent key must change nothing and, as the check on the log at the end shows,
    // report nothing.
    Settings::DeleteKey("never stored");
    EXPECT_FALSE(Settings::HasKey("bronzeBadge"));
    EXPECT_TRUE(Settings::HasKey("Vask_Email"));

    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Vask_Email"));
    EXPECT_FALSE(Settings::HasKey("volume"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, KeysWithQuotesAndSqlAreOnlyKeys) {
    // These keys would alter a statement if pasted into its text, or match other keys if used as
    // patterns. The key "a\0b" stands next to "a" because a key cut at its null would share a row
    // with it, and reading it would then give "value 9" instead of "value 8".
    const std::string keys[] = {
        "it's",
        "\"quoted\"",
        "'; DROP TABLE settings; --",
        "x') ON CONFLICT DO NOTHING; DELETE FROM settings; --",
        "%",
        "_",
        "?1",
        "",
        std::string("a\0b", 3),
        "a",
    };
    // No later write touches this row, so it goes missing if one of the keys runs as a DELETE or
    // DROP.
    Settings::SetInt("canary", 42);
    for (size_t i = 0; i < std::size(keys); ++i) Settings::SetString(keys[i], "value " + std::to_string(i));

    // Reading starts only after the last write, since a key that overwrote another would go unseen
    // if each were read straight after its own write.
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(Settings::GetString(keys[i]), "value " + std::to_string(i));
    EXPECT_EQ(Settings::GetInt("canary"), 42);
    Settings::DeleteKey("%");
    EXPECT_FALSE(Settings::HasKey("%"));
    EXPECT_TRUE(Settings::HasKey("_")) << "keys are matched exactly, not as patterns";
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, WritesSurviveCloseAndOpen) {
    Settings::SetInt("PassedStoryTest", 1);
    Settings::SetString("uuid", "0f8e2a4c-9b1d-4e3f-a2c5-7d6b8e9f0a1b");
    Settings::Close();
    // With the old values gone from memory, the reads after the next Open can only be answered
    // from the file.
    EXPECT_FALSE(Settings::HasKey("PassedStoryTest")) << "a closed store reads from a fresh memory store";

    ASSERT_TRUE(Settings::Open(DatabasePath()));
    EXPECT_EQ(Settings::GetInt("PassedStoryTest"), 1);
    EXPECT_EQ(Settings::GetString("uuid"), "0f8e2a4c-9b1d-4e3f-a2c5-7d6b8e9f0a1b");
}

// The child stores one value and kills itself with SIGKILL, which runs no destructors, exit
// handlers or flushes. The parent finds the value only if SetInt had already handed it to the
// system, which keeps it after the process dies.
TEST_F(SettingsTest, AWriteIsOnDiskWhenTheCallReturns) {
    Settings::Close();  // a connection must not cross a fork
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Settings::Open(DatabasePath());
        Settings::SetInt("completedKnifeGame", 1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    // Confirms that a signal ended the child; a normal exit could have closed the store and
    // written the value late.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The writer never closed its connection, so the value may still be in the write-ahead log,
    // and opening the database has to recover it from there.
    ASSERT_TRUE(Settings::Open(DatabasePath()));
    EXPECT_EQ(Settings::GetInt("completedKnifeGame"), 1);
}

TEST_F(SettingsTest, WithoutAnOpenDatabaseTheStoreLivesInMemory) {
    Settings::Close();
    Settings::SetString("Language", "1");
    EXPECT_EQ(Settings::GetString("Language"), "1");
    // Closing discards the memory store as well, so the next read begins with an empty one.
    Settings::Close();
    EXPECT_FALSE(Settings::HasKey("Language"));

    ASSERT_TRUE(Settings::Open(DatabasePath()));
    EXPECT_FALSE(Settings::HasKey("Language")) << "memory writes never reach the file";
}

TEST_F(SettingsTest, AnUnusableLocationFallsBackToMemory) {
    // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
    const std::string path = data.File("missing/settings.sqlite3");
    EXPECT_FALSE(Settings::Open(path));

    // Comparing the whole list also proves that exactly one error was logged.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Could not open the settings database " + path +
                                       " (unable to open database file); settings are kept in memory only"});
    Settings::SetInt("SoundMuted", 1);
    EXPECT_EQ(Settings::GetInt("SoundMuted"), 1);
    EXPECT_FALSE(std::filesystem::exists(data.File("missing")));
}

// Writes a database with enough rows to span several pages, then overwrites its second page.
void DamagePages(const std::string& path) {
    ASSERT_TRUE(Settings::Open(path));
    for (int i = 0; i < 200; ++i) Settings::SetString("key " + std::to_string(i), std::string(100, 'v'));
    Settings::Close();
    // 200 values of 100 bytes take over 20,000 bytes, so there is table content beyond the first
    // page. That page holds SQLite's file header and stays intact, so the file still looks like a
    // database until its contents are read. The store is closed first so that the rows are in the
    // main file and not just in its write-ahead log.
    Overwrite(path, 4096, std::string(4096, '\xA5'));
}

void WriteGarbage(const std::string& path) {
    // The file begins with plain text where SQLite expects its header, so it is not recognised as
    // a database at all.
    ASSERT_TRUE(host::Files::WriteAll(path, "this was never a database\n" + std::string(5000, '\x01')));
}

// Open must succeed for both kinds of damage, because a new database takes the old path. The
// damaged file has to remain beside it, byte for byte, under the name given in the error.
TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndAFreshStoreTakesOver) {
    struct Case {
        const char* name;
        void (*damage)(const std::string&);
    };
    for (const Case& c : {Case{"garbage", WriteGarbage}, Case{"damaged pages", DamagePages}}) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the count of files set aside at one.
        testsupport::TempDir dir;
        const std::string path = dir.File("settings.sqlite3");
        c.damage(path);
        // Read before Open moves the file, to compare with the copy afterwards.
        std::string damaged = host::Files::ReadAll(path).value_or("");
        // DamagePages uses the store itself, so clearing here leaves only what the Open under test
        // logs.
        log.Clear();

        EXPECT_TRUE(Settings::Open(path));

        std::vector<std::string> aside = FilesBeside(path, ".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
        EXPECT_TRUE(errors[0].starts_with("The settings database " + path + " is damaged (")) << errors[0];
        EXPECT_TRUE(errors[0].ends_with("); moved it to " + aside[0])) << errors[0];
        EXPECT_EQ(host::Files::ReadAll(aside[0]), damaged);

        Settings::SetInt("SoundMuted", 1);
        // Reopening shows that the replacement is a real file: a memory store would have lost the
        // value, and the silent log means the new file is not taken for a damaged one.
        Settings::Close();
        log.Clear();
        ASSERT_TRUE(Settings::Open(path));
        EXPECT_EQ(Settings::GetInt("SoundMuted"), 1);
        EXPECT_TRUE(log.lines().empty());
        Settings::Close();
    }
}

// Runs one statement on the file through a connection of its own; gives the first column of the
// first row, or the database's message.
std::string RunOnFile(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    // Copied into a string before the cleanup below, since the column text belongs to the
    // statement and the error message to the connection. A statement without rows, such as CREATE
    // TABLE, gives an empty string.
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        answer = sqlite3_errmsg(db);
    else if (sqlite3_step(statement) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement goes first because sqlite3_close refuses to close a connection that still has
    // one. After a failed prepare it is null, which sqlite3_finalize accepts.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer;
}

// The journal mode is recorded in the database file, so a separate connection can report it. The
// store is still open meanwhile, so the second query also shows that its write is already visible
// to others.
TEST_F(SettingsTest, TheStoreKeepsAWriteAheadLog) {
    Settings::SetInt("SoundMuted", 1);
    EXPECT_EQ(RunOnFile(DatabasePath(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(RunOnFile(DatabasePath(), "SELECT value FROM settings WHERE key = 'SoundMuted'"), "1");
}

TEST_F(SettingsTest, ATableOfAnotherShapeIsKeptAsideWithTheRealReason) {
    const std::string path = data.File("other.sqlite3");
    // This is a sound database whose settings table lacks the columns the store uses. It must be
    // set aside like a damaged one, with SQLite's own message as the reason.
    RunOnFile(path, "CREATE TABLE settings (name TEXT, number INTEGER)");
    log.Clear();

    EXPECT_TRUE(Settings::Open(path));

    std::vector<std::string> aside = FilesBeside(path, ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"The settings database " + path +
                                       " is damaged (no such column: value); moved it to " + aside[0]});
    Settings::SetInt("SoundMuted", 1);
    EXPECT_EQ(Settings::GetInt("SoundMuted"), 1);
}

TEST_F(SettingsTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptAside) {
    const std::string path = data.File("settings.sqlite3");
    Settings::Close();
    // The two rounds follow each other at once, so a name for the kept file built from nothing but
    // a coarse time could repeat, and the second move would then replace the first file.
    for (const char* garbage : {"first garbage", "second garbage"}) {
        ASSERT_TRUE(host::Files::WriteAll(path, std::string(garbage) + std::string(4000, '\x02')));
        EXPECT_TRUE(Settings::Open(path));
        // Closed so that the next round does not write over a file the store has open.
        Settings::Close();
    }
    std::vector<std::string> aside = FilesBeside(path, ".corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // Different contents show that both originals survived, not one of them twice.
    EXPECT_NE(host::Files::ReadAll(aside[0]), host::Files::ReadAll(aside[1]));
}

}  // namespace
