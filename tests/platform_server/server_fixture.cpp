/*
 * Starts a platform server for the test and talks to it over HTTP. Options gives the default
 * settings, Start launches the server and keeps the root address it reports, and the request
 * helpers send to that root through a fresh client and turn the outcome into a Reply. The log sink
 * and the log readers share one list under logMutex_.
 */
#include "platform_server/server_fixture.h"

namespace servertest {

platform_server::ServerOptions ServerTest::Options() {
    platform_server::ServerOptions options;
    options.dataFolder = dir.File("data");
    options.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
    options.apiKey = kApiKey;
    options.passwordCost = platform_server::PasswordCost::Minimum();
    options.clock = clock.AsClock();
    options.threads = 4;
    options.logSink = [this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    };
    return options;
}

void ServerTest::Start() { Start(Options()); }

void ServerTest::Start(platform_server::ServerOptions options) {
    // A server already running is destroyed by this assignment, after the new one is constructed
    // but before it is started.
    server = std::make_unique<platform_server::PlatformServer>(std::move(options));
    std::optional<std::string> started = server->Start();
    ASSERT_TRUE(started) << server->error();
    root = *started;
}

void ServerTest::Restart() {
    // The old server goes first, so two never share the data folder. The folder, clock and kept
    // log carry over to the next one.
    server.reset();
    Start();
}

namespace {

Reply ToReply(const httplib::Result& result) {
    Reply reply;
    // Without an answer the status stays -1 and json stays null, so code() gives 0.
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    // With exceptions off, a body that is not JSON becomes a discarded value, for which code()
    // also gives 0.
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    return reply;
}

httplib::Client Client(const std::string& root) {
    httplib::Client client(root);
    client.set_read_timeout(std::chrono::seconds(5));
    return client;
}

}  // namespace

Reply ServerTest::Post(const std::string& path, const std::string& body, const char* key) {
    httplib::Client client = Client(root);
    httplib::Headers headers;
    // A null key leaves the header out altogether, which differs from sending an empty one.
    if (key) headers.emplace("x-api-key", key);
    return ToReply(client.Post(path, headers, body, "application/json"));
}

Reply ServerTest::Get(const std::string& pathAndQuery) { return ToReply(Client(root).Get(pathAndQuery)); }

Reply ServerTest::Submit(const std::string& path, const httplib::Params& form) {
    return ToReply(Client(root).Post(path, form));
}

std::pair<std::string, std::string> ServerTest::SignIn(const std::string& email,
                                                       const std::string& password) {
    Reply reply = Post("/ludors/login", nlohmann::json{{"email", email}, {"password", password}});
    EXPECT_EQ(reply.code(), 10500) << reply.body;
    // A failed sign-in is recorded as a test failure and yields two empty tokens, so the caller
    // runs on.
    if (reply.code() != 10500) return {};
    return {reply.data()["accessToken"], reply.data()["refreshToken"]};
}

std::string ServerTest::SignedInAndRegistered() {
    const std::string token = SignIn().first;
    EXPECT_EQ(Post("/ludors/registergame", nlohmann::json{{"accessToken", token}, {"game", kGame}}).code(),
              10700);
    return token;
}

std::vector<std::string> ServerTest::LogLines() {
    std::lock_guard lock(logMutex_);
    return log_;
}

std::string ServerTest::AllLog() {
    std::string all;
    // LogLines returns a copy, so the lock is not held while the lines are joined.
    for (const std::string& line : LogLines()) all += line + "\n";
    return all;
}

}  // namespace servertest
