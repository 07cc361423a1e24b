// What the database keeps across restarts of the server.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform_server/server_fixture.h"
#include "platform_server/services.h"

namespace servertest {

namespace {

using nlohmann::json;

class Persistence : public ServerTest {};

json Bronze(const std::string& token) {
    // The braces decide the JSON type: a list made up of pairs that start with a string becomes an
    // object, any other list an array. The extra pair around the event therefore makes "events" an
    // array with one object in it.
    return {{"accessToken", token},
            {"game", kGame},
            {"events", {{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", true}}}}}}};
}

TEST_F(Persistence, ABadgeIsAwardedOnceAcrossRestarts) {
    const std::string token = SignedInAndRegistered();
    ASSERT_EQ(Post("/ludors/event", Bronze(token)).data().size(), 1u);
    Restart();
    // The token, the registration and the award all survived.
    EXPECT_EQ(Post("/ludors/registergame", json{{"accessToken", token}, {"game", kGame}}).code(), 10705);
    // The repeated event is still accepted, with 10800, but awards nothing. Comparing with
    // json::array() also demands an empty list rather than null.
    Reply again = Post("/ludors/event", Bronze(token));
    EXPECT_EQ(again.code(), 10800);
    EXPECT_EQ(again.data(), json::array());
}

TEST_F(Persistence, TheSeedAddsItsAccountsOnceAndKeepsChangedPasswords) {
    // The luid tells a kept account from one created anew under the same address, which an e-mail
    // comparison could not.
    const std::string before =
        Post("/ludors/getprofile", json{{"accessToken", SignIn().first}}).data()["luid"];
    auto account = server->services().accounts.FindByEmail(kEmail);
    ASSERT_TRUE(account);
    ASSERT_TRUE(server->services().accounts.SetPassword(account->id, "a-new-password"));
    Restart();
    // Had the seed been applied over the existing account, the old password would work again here.
    EXPECT_EQ(Post("/ludors/login", json{{"email", kEmail}, {"password", kPassword}}).code(), 10504);
    const std::string after =
        Post("/ludors/getprofile", json{{"accessToken", SignIn(kEmail, "a-new-password").first}})
            .data()["luid"];
    EXPECT_EQ(after, before);
}

TEST_F(Persistence, AnUnreadableSeedStopsTheStartWithTheReason) {
    platform_server::ServerOptions options = Options();
    // Nothing creates this path, so the seed cannot be opened. Start has to return false and leave
    // the reason, with the full path, in error().
    options.seedFile = dir.File("missing.json");
    platform_server::PlatformServer other(options);
    EXPECT_FALSE(other.Start());
    EXPECT_EQ(other.error(), "seed file " + dir.File("missing.json") + ": cannot be read");
}

TEST_F(Persistence, ADamagedDatabaseIsMovedAsideAndAFreshOneStarted) {
    // The server goes first, because an open SQLite connection could still write to the files that
    // are replaced below.
    server.reset();
    const std::string file = dir.File("data/platform.sqlite3");
    // SQLite could replay a leftover write-ahead log, so the companions are removed and the
    // garbage is all that the next start finds.
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(file + companion);
    // These bytes lack the header string that a SQLite database begins with, hence "file is not a
    // database" in the expected log line.
    const std::string garbage(8192, '\x5a');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
    Start();
    // The suffix is the time of the move by the test's clock, which still stands at kStart, so the
    // name is known beforehand.
    const std::string aside = file + ".corrupt-" + std::to_string(kStart);
    std::ifstream kept(aside, std::ios::binary);
    std::stringstream bytes;
    bytes << kept.rdbuf();
    EXPECT_TRUE(bytes.str() == garbage) << "the damaged file was not kept";
    // Each comparison with the whole message adds 1 or 0, so a message logged twice would give 2
    // and fail.
    int lines = 0;
    for (const std::string& line : LogLines())
        lines += line == "platform server: the database " + file +
                             " is damaged (file is not a database); moved it to " + aside;
    EXPECT_EQ(lines, 1) << AllLog();
    // The fresh database must have taken the seed accounts again for this sign-in to work.
    SignIn();
}

TEST_F(Persistence, AMailCutShortByAKillIsClearedAtTheNextStart) {
    server.reset();
    // Two unfinished mails are planted while no server runs, and their age tells them apart: the
    // start must remove 7.eml.tmp, an hour old, and leave 8.eml.tmp, just written.
    const std::string stale = dir.File("data/outbox/7.eml.tmp");
    std::filesystem::create_directories(dir.File("data/outbox"));
    std::ofstream(stale) << "From: half";
    // The file was created a moment ago, so its time is set back to make it look like the remains
    // of an earlier run.
    std::filesystem::last_write_time(stale,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Past the coarse clock of file times, so that this one is plainly of this run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ofstream(dir.File("data/outbox/8.eml.tmp")) << "a mail this run is writing";
    Start();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/outbox/8.eml.tmp")));
}

TEST_F(Persistence, TheServersFilesAreTheOwnersAlone) {
    // A database made before, open to all, is closed up too.
    server.reset();
    ::chmod(dir.File("data/platform.sqlite3").c_str(), 0644);
    // Starting has to bring the database from 0644 to 0600, which the walk below checks.
    Start();
    const auto [access, refresh] = SignIn();
    const std::string luid = Post("/ludors/getprofile", json{{"accessToken", access}}).data()["luid"];
    // The mail makes the server fill the outbox, so that the walk meets a mail file and its
    // directory as well as the database.
    Post("/ludors/sendcertificateemail",
         json{{"email", kEmail}, {"firstName", "Orrin"}, {"luid", luid}, {"gameID", "all"}});
    std::vector<std::string> checked;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.File("data"))) {
        // The mask leaves the nine read, write and execute bits, so directories are compared with
        // 0700 and files with 0600. The log is the one file whose mode is not compared.
        const auto mode = entry.status().permissions() & std::filesystem::perms::all;
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            EXPECT_EQ(mode, std::filesystem::perms::owner_all) << entry.path();
        } else if (name != "platform-server.log") {
            EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << entry.path();
        }
        checked.push_back(name);
    }
    // The walk judges only what it finds and would pass over an empty directory, so the files that
    // matter must have been among those visited.
    for (const char* name : {"platform.sqlite3", "platform.sqlite3-wal", "outbox", "1.eml"})
        EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name;
    // A recursive_directory_iterator does not yield the directory it starts from, so data itself
    // is checked separately.
    EXPECT_EQ(std::filesystem::status(dir.File("data")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

}  // namespace

}  // namespace servertest
