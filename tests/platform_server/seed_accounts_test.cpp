// The seed's demo accounts: shipped with their hashes, so that a first start hashes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform_server/secrets.h"
#include "platform_server/seed.h"
#include "platform_server/server_fixture.h"
#include "platform_server/services.h"

namespace servertest {

namespace {

using nlohmann::json;
using platform_server::PasswordCost;

// The tests read the seed in the content directory itself and not a copy, so an edit to its
// passwords or hashes is checked here.
const std::string kSeedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";

json ShippedAccounts() {
    std::ifstream in(kSeedFile);
    // at throws when the key is absent, so a seed without accounts fails the tests instead of
    // giving their loops nothing to check.
    return json::parse(in).at("accounts");
}

// The password hash each seed account has once a fresh database has taken the seed at `cost`.
class SeedOnFreshDatabase {
  public:
    // Takes the seed straight through LoadSeed and StoreSeedAccounts with no PlatformServer around
    // them, so a test can choose the file and the cost freely. The database must be open before
    // Services is built on it.
    SeedOnFreshDatabase(const std::string& seedFile, PasswordCost cost) {
        std::string reason;
        db_ = platform_server::Database::Open(dir_.File("db.sqlite3"), 1, reason);
        EXPECT_TRUE(db_) << reason;
        services_ =
            std::make_unique<platform_server::Services>(*db_, dir_.File("outbox"), clock_.AsClock(), cost);
        platform_server::Seed seed;
        EXPECT_TRUE(platform_server::LoadSeed(*services_, seedFile, seed, reason)) << reason;
        EXPECT_TRUE(platform_server::StoreSeedAccounts(*services_, seed, reason)) << reason;
    }

    std::string StoredHash(const std::string& email) {
        auto account = services_->accounts.FindByEmail(email);
        // An unknown address and an account without a stored hash both give an empty string.
        return account ? services_->accounts.PasswordHash(account->id).value_or("") : "";
    }

  private:
    // The order matters: members are destroyed in reverse, so services_ goes before the database
    // and the clock it was built with, and the directory holding the database file goes last.
    testsupport::TempDir dir_;
    ManualClock clock_;
    std::unique_ptr<platform_server::Database> db_;
    std::unique_ptr<platform_server::Services> services_;
};

TEST(SeedAccounts, TheShippedHashesAreTheDemoPasswordsAtTheServersCost) {
    const PasswordCost cost = platform_server::ServerOptions().passwordCost;
    for (const json& account : ShippedAccounts()) {
        // The empty default makes an account without a hash fail the checks by name instead of
        // throwing.
        const std::string hash = account.value("passwordHash", "");
        // The two checks differ: a hash of the right password at another cost passes
        // VerifyPassword but fails here, and such a hash would be made again at the first start.
        EXPECT_TRUE(platform_server::secrets::HashHasCost(hash, cost)) << account["email"];
        EXPECT_TRUE(platform_server::secrets::VerifyPassword(hash, account.at("password").get<std::string>()))
            << account["email"];
    }
}

TEST(SeedAccounts, AFirstStartAtTheServersCostStoresTheShippedHashes) {
    // A hash made anew would have its own salt and so differ from the shipped one. Equality
    // therefore shows that the shipped hash was stored as it is.
    SeedOnFreshDatabase seeded(kSeedFile, platform_server::ServerOptions().passwordCost);
    for (const json& account : ShippedAccounts())
        EXPECT_EQ(seeded.StoredHash(account["email"]), account["passwordHash"]) << account["email"];
}

TEST(SeedAccounts, AHashThatDoesNotFitTheServersCostIsMadeAgain) {
    testsupport::TempDir dir;
    std::ifstream in(kSeedFile);
    json seed = json::parse(in);
    // A reference into seed, so the edits below are part of what dump writes out.
    json& accounts = seed.at("accounts");
    // Each kind of misfit is covered: accounts[1] has no hash, accounts[2] a malformed one, and
    // the others a sound one at another cost. The indices need a seed with at least three
    // accounts.
    accounts[1].erase("passwordHash");
    accounts[2]["passwordHash"] = "$argon2id$v=19$not-a-hash";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // seed is loaded from it.
    std::ofstream(dir.File("seed.json")) << seed.dump();

    // Minimum: the shipped interactive-cost hash does not fit either.
    const PasswordCost cost = PasswordCost::Minimum();
    SeedOnFreshDatabase seeded(dir.File("seed.json"), cost);
    for (const json& account : accounts) {
        const std::string stored = seeded.StoredHash(account["email"]);
        // For accounts[1] the default is an empty string, so there the inequality means that a
        // hash was stored at all.
        EXPECT_NE(stored, account.value("passwordHash", "")) << account["email"];
        EXPECT_TRUE(platform_server::secrets::HashHasCost(stored, cost)) << account["email"];
        EXPECT_TRUE(
            platform_server::secrets::VerifyPassword(stored, account.at("password").get<std::string>()))
            << account["email"];
    }
}

}  // namespace

}  // namespace servertest
