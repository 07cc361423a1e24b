// What the database keeps across restarts of the server.

#include <gtest/gtest.h>

#include "platform_server/server_fixture.h"
#include "platform_server/services.h"

namespace servertest {

namespace {

using nlohmann::json;

class Persistence : public ServerTest {};

// The doubled braces matter: "events" must come out as an array holding one object, while "data"
// is a plain object with a single member.
json Bronze(const std::string& token) {
    return {{"accessToken", token},
            {"game", kGame},
            {"events", {{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", true}}}}}}};
}

TEST_F(Persistence, ABadgeIsAwardedOnceAcrossRestarts) {
    const std::string token = SignedInAndRegistered();
    ASSERT_EQ(Post("/ludors/event", Bronze(token)).data().size(), 1u);
    // The old server is gone before the new one opens the same data folder, so whatever the next
    // requests find was read back from disk.
    Restart();
    // The token, the registration and the award all survived.
    EXPECT_EQ(Post("/ludors/registergame", json{{"accessToken", token}, {"game", kGame}}).code(), 10705);
    // The repeated event still gets the success code 10800, but with an empty list, so a client is
    // not told of the badge twice.
    Reply again = Post("/ludors/event", Bronze(token));
    EXPECT_EQ(again.code(), 10800);
    EXPECT_EQ(again.data(), json::array());
}

TEST_F(Persistence, TheSeedAddsItsAccountsOnceAndKeepsChangedPasswords) {
    const std::string before =
        Post("/ludors/getprofile", json{{"accessToken", SignIn().first}}).data()["luid"];
    auto account = server->services().accounts.FindByEmail(kEmail);
    ASSERT_TRUE(account);
    ASSERT_TRUE(server->services().accounts.SetPassword(account->id, "a-new-password"));
    Restart();
    // If the second start wrote the seed's account again, the seeded password would work here.
    EXPECT_EQ(Post("/ludors/login", json{{"email", kEmail}, {"password", kPassword}}).code(), 10504);
    const std::string after =
        Post("/ludors/getprofile", json{{"accessToken", SignIn(kEmail, "a-new-password").first}})
            .data()["luid"];
    EXPECT_EQ(after, before);
}

TEST_F(Persistence, AnUnreadableSeedStopsTheStartWithTheReason) {
    platform_server::ServerOptions options = Options();
    options.seedFile = dir.File("missing.json");
    // It shares the data folder and log sink of the fixture's running server; only the seed path
    // differs.
    platform_server::PlatformServer other(options);
    EXPECT_FALSE(other.Start());
    EXPECT_EQ(other.error(), "seed file " + dir.File("missing.json") + ": cannot be read");
}

}  // namespace

}  // namespace servertest
