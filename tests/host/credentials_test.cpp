/*
 * Stores tokens through the static Credentials calls in a temporary folder, then checks what can
 * be read back, what lies on disk and what was logged. The store is shared by the whole process,
 * so closing and reopening it stands in for a new run of the game, and each fixture closes it when
 * it is destroyed. The keyring cases point the session bus variables at a bus that is missing or
 * silent and expect the sealed file to take over. The last fixture steps the engine to see when
 * readiness callbacks run.
 */
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "credentials_wait.h"
#include "device_env.h"
#include "host/credentials/credentials.h"
#include "host/credentials/sealed_file.h"
#include "host/files.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using host::CredentialOptions;
using host::Credentials;
using host::CredentialStoreKind;
using host::LogLevel;
using host::SealedFile;

namespace {

// Distinctive values, so that a plain search through files and log lines finds any copy left
// unsealed.
const std::string kAccess = "access-7f3a9c-secret";
const std::string kRefresh = "refresh-2b81d4-secret";
const std::string kNoKeyring =
    "The desktop's keyring was not found; credentials are kept in an encrypted file in the data folder";

class CredentialsTest : public ::testing::Test {
  protected:
    // The destructor's body runs before the members are destroyed, so the store closes while its
    // folder and the log capture still exist.
    ~CredentialsTest() override { Credentials::Close(); }

    // With Auto the choice of store can still be open when Credentials::Open returns, so this
    // waits until it is settled and tests can read at once.
    void Open(CredentialStoreKind kind = CredentialStoreKind::SealedFile) {
        Credentials::Open({folder.path(), kind});
        ASSERT_TRUE(hosttest::AwaitCredentials());
    }

    // Both tokens go into a single Store call; two calls would break the count of one write
    // checked below.
    void StoreBoth() { Credentials::Store({{"accessToken", kAccess}, {"refreshToken", kRefresh}}); }

    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.is_regular_file()) files.push_back(entry.path().string());
        return files;
    }

    // Searches every regular file under the folder, the key file included, and the log lines
    // captured since the last Clear. A file that cannot be read counts as empty.
    void ExpectNoSecretAnywhere() const {
        for (const std::string& file : FilesInFolder()) {
            const std::string bytes = host::Files::ReadAll(file).value_or("");
            EXPECT_EQ(bytes.find(kAccess), std::string::npos) << file;
            EXPECT_EQ(bytes.find(kRefresh), std::string::npos) << file;
        }
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.text.find(kAccess), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(kRefresh), std::string::npos) << line.text;
        }
    }

    testsupport::LogCapture log;
    testsupport::TempDir folder;
};

TEST_F(CredentialsTest, SealedFileKeepsCredentialsAcrossRunsAndNothingInTheClear) {
    Open();
    EXPECT_EQ(Credentials::Kind(), CredentialStoreKind::SealedFile);
    EXPECT_EQ(Credentials::Read("accessToken"), std::nullopt);
    StoreBoth();
    Credentials::Store("spare", "x");
    // The erased entry has to stay gone after the reopening below, so erasing must reach the file
    // and not just memory.
    Credentials::Erase("spare");
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);

    Credentials::Close();
    // A closed store gives nothing, which shows that the values read after the next Open come from
    // disk and not from memory left over.
    EXPECT_EQ(Credentials::Read("accessToken"), std::nullopt);
    Open();
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
    EXPECT_EQ(Credentials::Read("refreshToken"), kRefresh);
    EXPECT_EQ(Credentials::Read("spare"), std::nullopt);
    EXPECT_TRUE(log.lines().empty());

    for (const char* name : {SealedFile::kSealedName, SealedFile::kKeyName}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.File(name).c_str(), &info), 0) << name;
        // The mask drops the file type bits; what remains must be read and write for the owner and
        // nothing for anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
    ExpectNoSecretAnywhere();
}

// How many times the sealed file was put in place while `write` ran.
int SealsDuring(const std::string& folder, const std::function<void()>& write) {
    // Non-blocking, so that the read loop below ends when no events are left instead of waiting
    // for more.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    // The watch is already in place, and the kernel queues events meanwhile, so they can be read
    // after the write has finished.
    write();
    int seals = 0;
    // Events are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        // One read can return several events of different lengths, so the inner loop steps by the
        // header plus the name's padded length.
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Events without a name have a length of 0. Names are compared because other files in
            // the folder, such as the key, raise events too.
            if (event->len > 0 && std::string(event->name) == SealedFile::kSealedName) ++seals;
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    return seals;
}

TEST_F(CredentialsTest, TokensStoredTogetherAreSealedInOneWrite) {
    Open();
    // Stored before the counting starts, so its own seal is not counted, and read back at the end
    // to show that a joint store keeps earlier entries.
    Credentials::Store("spare", "x");
    // A kill between two seals would keep the access token without its refresh token.
    EXPECT_EQ(SealsDuring(folder.path(), [&] { StoreBoth(); }), 1);
    Credentials::Close();
    Open();
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
    EXPECT_EQ(Credentials::Read("refreshToken"), kRefresh);
    EXPECT_EQ(Credentials::Read("spare"), "x");
}

TEST_F(CredentialsTest, EveryWriteSealsUnderAFreshNonce) {
    Open();
    Credentials::Store("accessToken", kAccess);
    const std::string first = host::Files::ReadAll(folder.File(SealedFile::kSealedName)).value_or("");
    Credentials::Store("accessToken", kAccess);
    const std::string second = host::Files::ReadAll(folder.File(SealedFile::kSealedName)).value_or("");
    // Equal sizes show that the second write replaced the first and added nothing to it.
    EXPECT_EQ(first.size(), second.size());
    // The token and the key are the same both times, so sealing with a repeated nonce would give
    // identical bytes. Two failed reads would both give empty strings and fail here too.
    EXPECT_NE(first, second);
}

TEST_F(CredentialsTest, DamagedStoreReadsEmptyWithOneErrorAndStartsOver) {
    struct Case {
        const char* name;
        std::function<void(const testsupport::TempDir&)> damage;
        std::string reason;
    };
    // Reads a whole file, lets the change work on its bytes and writes it back.
    const auto edit = [](const std::string& file, const std::function<void(std::string&)>& change) {
        std::string bytes = host::Files::ReadAll(file).value_or("");
        change(bytes);
        ASSERT_TRUE(host::Files::WriteAll(file, bytes));
    };
    // The key file has reasons of its own only when it is missing or has the wrong size. A key
    // with one bit flipped still has the right size, so the mismatch shows up as a damaged sealed
    // file.
    const std::vector<Case> cases = {
        {"one byte of the sealed file changed",
         [&](const auto& dir) {
             // Flipping one bit keeps the length, so a check of the size alone would miss it.
             edit(dir.File(SealedFile::kSealedName), [](std::string& b) { b.back() ^= 1; });
         },
         "the sealed file is damaged or was changed"},
        {"sealed file cut short",
         [&](const auto& dir) {
             edit(dir.File(SealedFile::kSealedName), [](std::string& b) { b.resize(20); });
         },
         "the sealed file is damaged or was changed"},
        {"sealed file of another kind",
         [&](const auto& dir) {
             ASSERT_TRUE(host::Files::WriteAll(dir.File(SealedFile::kSealedName), "{}"));
         },
         "the sealed file is damaged or was changed"},
        {"key file missing", [](const auto& dir) { std::filesystem::remove(dir.File(SealedFile::kKeyName)); },
         "the key file is missing"},
        {"key file of the wrong size",
         [&](const auto& dir) { edit(dir.File(SealedFile::kKeyName), [](std::string& b) { b += "x"; }); },
         "the key file is damaged"},
        {"another key",
         [&](const auto& dir) { edit(dir.File(SealedFile::kKeyName), [](std::string& b) { b[0] ^= 1; }); },
         "the sealed file is damaged or was changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, so one kind of damage cannot affect the next.
        testsupport::TempDir dir;
        Credentials::Open({dir.path(), CredentialStoreKind::SealedFile});
        StoreBoth();
        Credentials::Close();
        c.damage(dir);

        // Drops what was logged so far, so the single error expected below must come from the
        // reopening or the read.
        log.Clear();
        Credentials::Open({dir.path(), CredentialStoreKind::SealedFile});
        // Nothing waits or polls here: a sealed file store has to be ready as soon as Open
        // returns, even when it is damaged.
        EXPECT_TRUE(Credentials::Ready());
        EXPECT_EQ(Credentials::Read("accessToken"), std::nullopt);
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Credential store unreadable: " + c.reason});

        Credentials::Store("accessToken", "fresh");
        Credentials::Close();
        Credentials::Open({dir.path(), CredentialStoreKind::SealedFile});
        EXPECT_EQ(Credentials::Read("accessToken"), "fresh");
        // The new token is there but the old refresh token is not, so starting over brings back
        // nothing from the damaged file.
        EXPECT_EQ(Credentials::Read("refreshToken"), std::nullopt);
        Credentials::Close();
    }
}

TEST_F(CredentialsTest, WithoutAKeyringTheSealedFileServesWithOneWarning) {
    struct Case {
        const char* name;
        std::optional<std::string> bus;
    };
    for (const Case& c : {Case{"no session bus", std::nullopt},
                          Case{"a bus nobody listens on", "unix:path=" + folder.File("no-bus")}}) {
        SCOPED_TRACE(c.name);
        // Both variables are overridden because a session bus can also be found through the
        // runtime directory.
        testsupport::ScopedEnv env{{"DBUS_SESSION_BUS_ADDRESS", c.bus}, {"XDG_RUNTIME_DIR", std::nullopt}};
        log.Clear();
        Open(CredentialStoreKind::Auto);
        EXPECT_EQ(Credentials::Kind(), CredentialStoreKind::SealedFile);
        EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{kNoKeyring});
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
        StoreBoth();
        Credentials::Close();
        // Opened by its explicit kind this time, which shows that the store chosen by Auto wrote
        // an ordinary sealed file.
        Open(CredentialStoreKind::SealedFile);
        EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
        // Both cases use the same folder. Without this, the second could read the first one's
        // token and pass without having stored its own.
        Credentials::Erase("accessToken");
        Credentials::Close();
    }
    ExpectNoSecretAnywhere();
}

// A session bus that takes the connection and then never says a word, as a hung daemon does: the
// store gives it up at the deadline and the frames go on meanwhile.
TEST_F(CredentialsTest, AKeyringThatNeverAnswersIsGivenUpAtTheDeadline) {
    const std::string socketPath = folder.File("silent-bus");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy leaves at least the last byte untouched, and the address was zeroed above, so the
    // path stays terminated.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A listening socket takes connections into its queue without accept being called, so the
    // client connects and then hears nothing.
    ASSERT_EQ(::listen(listener, 4), 0);
    {
        testsupport::ScopedEnv env{{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath},
                                   {"XDG_RUNTIME_DIR", std::nullopt}};
        // Opened directly and not through the fixture's Open, because the state before the
        // deadline is checked as well.
        Credentials::Open({folder.path(), CredentialStoreKind::Auto, std::chrono::milliseconds(100)});
        EXPECT_EQ(Credentials::Kind(), CredentialStoreKind::SecretService);
        Credentials::Poll();
        // A poll long before the 100 ms are up has to return with the store still undecided.
        EXPECT_FALSE(Credentials::Ready());
        ASSERT_TRUE(hosttest::AwaitCredentials());
    }
    ::close(listener);
    EXPECT_EQ(Credentials::Kind(), CredentialStoreKind::SealedFile);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              std::vector<std::string>{"Desktop keyring unavailable: no answer in time"});
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{kNoKeyring});
    // Stored after the fallback, so the search that follows covers what the replacement store
    // writes.
    Credentials::Store("accessToken", kAccess);
    ExpectNoSecretAnywhere();
}

// The store's readiness reaches game code inside a frame, in the engine's poll phase.
class CredentialsFrameTest : public testsupport::EngineTest {
  protected:
    ~CredentialsFrameTest() override { Credentials::Close(); }
    testsupport::TempDir folder;
};

TEST_F(CredentialsFrameTest, OnReadyRunsOnceInTheNextFrame) {
    Credentials::Open({folder.path(), CredentialStoreKind::SealedFile});
    int calls = 0;
    Credentials::OnReady([&] { ++calls; });
    // The callback must not run inside OnReady; it waits for the next frame.
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Credentials::OnReady([&] { calls += 10; });
    Step(2);
    // 1 from the first callback and 10 from the second. Had either run again in the two extra
    // frames, the sum would be higher.
    EXPECT_EQ(calls, 11);
}

}  // namespace
