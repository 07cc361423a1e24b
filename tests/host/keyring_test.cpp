/*
 * Runs the credential store against a desktop keyring and checks that values outlast a close and
 * reopen, that an early write beats the load, and that a missed deadline leads to the sealed file.
 * The fixture opens the store, waits until it is ready and erases both test entries; each test
 * then closes and reopens it to imitate a new run. The store is reached through static calls, so
 * one opening must be closed before the next.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "credentials_wait.h"
#include "host/credentials/credentials.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using host::Credentials;
using host::CredentialStoreKind;

namespace {

const std::string kAccess = "keyring-access-51c0e2";
const std::string kRefresh = "keyring-refresh-9d47aa";
const std::string kNoKeyring =
    "The desktop's keyring was not found; credentials are kept in an encrypted file in the data folder";

// Talks to a real gnome-keyring-daemon: with_keyring.sh starts one in a private D-Bus session and
// runs these tests inside it.
class KeyringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* session = std::getenv("ORRIN_KEYRING_SESSION");
        // Skipping here keeps the test body from running, but TearDown still runs, so Close is
        // then called without an Open.
        if (!session || std::string(session) != "1")
            GTEST_SKIP() << "needs the private keyring session of tests/host/with_keyring.sh";
        Open();
        ASSERT_EQ(Credentials::Kind(), CredentialStoreKind::SecretService);
        // The keyring keeps entries between tests in the same session, so leftovers would
        // otherwise show up in the next one.
        Credentials::Erase("accessToken");
        Credentials::Erase("refreshToken");
    }
    void TearDown() override { Credentials::Close(); }

    void Open() {
        Credentials::Open({folder.path(), CredentialStoreKind::Auto});
        // A fatal assertion leaves only this helper; the caller carries on, which is why SetUp
        // checks the kind of store itself.
        ASSERT_TRUE(hosttest::AwaitCredentials());
    }

    testsupport::LogCapture log;
    testsupport::TempDir folder;
};

TEST_F(KeyringTest, KeepsCredentialsAcrossRunsOutsideTheDataFolder) {
    Credentials::Store("accessToken", kAccess);
    Credentials::Store("refreshToken", kRefresh);
    Credentials::Erase("refreshToken");
    Credentials::Close();
    Open();
    EXPECT_EQ(Credentials::Kind(), CredentialStoreKind::SecretService);
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
    EXPECT_EQ(Credentials::Read("refreshToken"), std::nullopt);
    // An empty folder shows that nothing fell back to a file on disk.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(kAccess), std::string::npos) << line.text;
        EXPECT_NE(line.level, host::LogLevel::Warning) << line.text;
        EXPECT_NE(line.level, host::LogLevel::Error) << line.text;
    }
}

TEST_F(KeyringTest, AWriteBeforeTheLoadFinishesWins) {
    Credentials::Store("accessToken", "stale");
    Credentials::Close();
    Credentials::Open({folder.path(), CredentialStoreKind::Auto});
    // If loading had already finished, the write below would not come before it and the test would
    // prove nothing.
    ASSERT_FALSE(Credentials::Ready());
    Credentials::Store("accessToken", kAccess);
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
    ASSERT_TRUE(hosttest::AwaitCredentials());
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
    Credentials::Close();
    // A fresh opening has to load the value again, which shows that the new one, and not "stale",
    // reached the keyring.
    Open();
    EXPECT_EQ(Credentials::Read("accessToken"), kAccess);
}

// A keyring that does not answer within the deadline is given up for the sealed file, without
// waiting any longer for it.
TEST_F(KeyringTest, AKeyringTooSlowForTheDeadlineGivesWayToTheSealedFile) {
    Credentials::Close();
    // Drops the lines logged by the opening in SetUp, because the checks below compare the
    // complete lists.
    log.Clear();
    // With a deadline of 0 ms the first Poll already gives up, so no waiting helper is needed.
    Credentials::Open({folder.path(), CredentialStoreKind::Auto, std::chrono::milliseconds(0)});
    Credentials::Poll();
    ASSERT_TRUE(Credentials::Ready());
    EXPECT_EQ(Credentials::Kind(), CredentialStoreKind::SealedFile);
    EXPECT_EQ(log.Texts(host::LogLevel::Info),
              std::vector<std::string>{"Desktop keyring unavailable: no answer in time"});
    EXPECT_EQ(log.Texts(host::LogLevel::Warning), std::vector<std::string>{kNoKeyring});
    Credentials::Store("accessToken", kAccess);
    EXPECT_FALSE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
