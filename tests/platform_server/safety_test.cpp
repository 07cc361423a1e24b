// Secrets stay out of the log, guessing is slowed down, hostile bodies are refused.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform_server/server_fixture.h"
#include "platform_server/sign_in_throttle.h"

namespace servertest {

namespace {

using nlohmann::json;

class Safety : public ServerTest {};

using platform_server::SignInThrottle;

TEST_F(Safety, AWholeRunLogsNoPasswordTokenOrKey) {
    const auto [access, refresh] = SignIn();
    Post("/ludors/login", json{{"email", kEmail}, {"password", "wrong-password"}});
    Post("/ludors/registergame", json{{"accessToken", access}, {"game", kGame}});
    Post("/ludors/event",
         json{{"accessToken", access},
              {"game", kGame},
              {"events", {{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", true}}}}}}});
    Post("/ludors/refreshtoken", json{{"accessToken", access}, {"refreshToken", refresh}});
    const std::string luid = Post("/ludors/getprofile", json{{"accessToken", access}}).data()["luid"];
    Post("/ludors/sendcertificateemail",
         json{{"email", kEmail}, {"firstName", "Orrin"}, {"luid", luid}, {"gameID", "all"}});
    // These two requests carry the token in the path and in the query. In the second it follows
    // another '?', so by the usual rules it is part of the threeDigitZip value and not a parameter
    // of its own.
    Get("/profile/" + access + "?browser=plugin&game=" + kGame);
    Get("/sponsor/veltrane?threeDigitZip=94110?ludorToken=" + access);
    server->Stop();

    std::ifstream file(dir.File("data/platform-server.log"));
    std::stringstream logFile;
    logFile << file.rdbuf();
    const std::string captured = AllLog();
    // Finding these lines shows that requests were logged at all; an empty log would hold no
    // secrets either.
    EXPECT_NE(captured.find("platform server: POST /ludors/login 200 10500"), std::string::npos) << captured;
    EXPECT_NE(captured.find("platform server: GET /profile/[token] "), std::string::npos) << captured;
    // The file and the captured lines must be identical, so the search below speaks for both.
    EXPECT_EQ(logFile.str(), captured);
    for (const std::string& secret :
         {std::string(kPassword), std::string("wrong-password"), access, refresh, std::string(kApiKey)})
        EXPECT_EQ(captured.find(secret), std::string::npos) << secret << " in\n" << captured;
}

TEST_F(Safety, RepeatedWrongPasswordsAreSlowedDown) {
    const json wrong = {{"email", kEmail}, {"password", "not-it"}};
    const json right = {{"email", kEmail}, {"password", kPassword}};
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(Post("/ludors/login", wrong).code(), 10504);
    // Now even the right password waits: 2 seconds, then 4 after the next wrong one.
    Reply held = Post("/ludors/login", right);
    // A held login has the same code as a wrong password. The status 429 and retryAfter are what
    // set it apart.
    EXPECT_EQ(held.status, 429);
    EXPECT_EQ(held.code(), 10504);
    EXPECT_EQ(held.data()["retryAfter"], 2);
    clock.Advance(2);
    EXPECT_EQ(Post("/ludors/login", wrong).code(), 10504);
    // The sixth wrong password has just raised the wait to 4 seconds. After 3 of them the right
    // password is still held; the Advance(1) further down completes the 4 and lets it in.
    clock.Advance(3);
    EXPECT_EQ(Post("/ludors/login", right).status, 429);
    // Other accounts are not held up.
    EXPECT_EQ(
        Post("/ludors/login", json{{"email", "sprocket@example.com"}, {"password", "napping-spot"}}).code(),
        10500);
    clock.Advance(1);
    EXPECT_EQ(Post("/ludors/login", right).code(), 10500);
    // A right password forgives the wrong ones before it.
    EXPECT_EQ(Post("/ludors/login", wrong).code(), 10504);
    // If the earlier failures still counted, the wrong password just before would be the seventh
    // and this login would be held.
    EXPECT_EQ(Post("/ludors/login", right).code(), 10500);
}

// Wrong passwords sent all at once: how many were checked, and how many held back.
std::pair<int, int> GuessSideBySide(ServerTest& test, int count) {
    const json wrong = {{"email", kEmail}, {"password", "not-it"}};
    // The threads count at the same time, so the counters are atomic.
    std::atomic<int> checked{0}, held{0};
    std::vector<std::thread> guesses;
    for (int i = 0; i < count; ++i)
        guesses.emplace_back([&] {
            // Code 10504 comes with both outcomes and the status separates them. A reply with any
            // other code is counted in neither, so the two numbers then no longer add up to count.
            const Reply reply = test.Post("/ludors/login", wrong);
            if (reply.code() == 10504) ++(reply.status == 429 ? held : checked);
        });
    // Joining all threads comes before reading the counters, and before the locals that the
    // threads use by reference go away.
    for (std::thread& guess : guesses) guess.join();
    return {checked, held};
}

TEST_F(Safety, WrongPasswordsSentSideBySideAreEachCounted) {
    platform_server::ServerOptions options = Options();
    // Hashes slow enough that the guesses overlap.
    options.passwordCost = {2, 4 * 1024 * 1024};
    // As many server threads as guesses, so that all 16 can be in work at once instead of queueing
    // behind one another.
    options.threads = 16;
    Start(options);
    // If a failure were counted only after its hash was done, overlapping guesses would see no
    // earlier failures and too many would be checked. With five free failures, as in the test
    // above, 5 are checked and 11 held.
    const int free = SignInThrottle::kFreeFailures;
    EXPECT_EQ(GuessSideBySide(*this, 16), std::pair(free, 16 - free));
    // Once the wait is over, again one guess is checked and the rest held.
    clock.Advance(SignInThrottle::kFirstWaitSeconds);
    EXPECT_EQ(GuessSideBySide(*this, 16), std::pair(1, 15));
}

TEST_F(Safety, HostileBodiesGetTheMissingArgumentsCode) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The cases are nesting, bytes that are not JSON, broken UTF-8 (0xc3 needs a continuation
    // byte, which 0x28 is not) and valid JSON that is no object. The binary body starts with a
    // zero byte, so its length of 4 is given; without it the string would end up empty.
    const std::vector<Case> cases = {
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']')},
        {"nested inside a member", R"({"email": )" + std::string(40, '{') + std::string(40, '}') + "}"},
        {"binary", std::string("\x00\xff\xfe{", 4)},
        {"invalid UTF-8 in a string", "{\"email\": \"\xc3\x28\", \"password\": \"x\"}"},
        {"a number", "12"},
        {"null", "null"},
    };
    for (const Case& c : cases) {
        Reply reply = Post("/ludors/login", c.body);
        // The refusal is in the code of the reply and not in the HTTP status, which stays 200.
        EXPECT_EQ(reply.status, 200) << c.name;
        EXPECT_EQ(reply.code(), 10501) << c.name << ": " << reply.body;
    }
}

}  // namespace

}  // namespace servertest
