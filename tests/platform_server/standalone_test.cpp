// The server run alone, by its own program and by the game's --platform-server.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform_server/child_process.h"
#include "platform_server/standalone.h"
#include "support/temp_dir.h"

namespace servertest {

namespace {

using nlohmann::json;

const std::string kContent = ORRIN_CONTENT_DIR;

// Read from the same content folder the servers are given, so the key sent matches the one they
// load.
std::string ShippedApiKey() {
    std::ifstream file(kContent + "/settings.json");
    return json::parse(file)["platform"]["apiKey"];
}

// Gives the code in the reply's JSON, or 0 when there is no answer, the status is not 200 or the
// object has no code.
int SignIn(const std::string& root, const std::string& email, const std::string& password) {
    httplib::Client client(root);
    httplib::Result result =
        client.Post("/ludors/login", {{"x-api-key", ShippedApiKey()}},
                    json{{"email", email}, {"password", password}}.dump(), "application/json");
    if (!result || result->status != 200) return 0;
    return json::parse(result->body, nullptr, false).value("code", 0);
}

TEST(Standalone, BothProgramsServeUntilSignalledAndKeepSecretsOutOfTheirOutput) {
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> args;
        int signal;
    };
    testsupport::TempDir dir;
    // Port 0 lets the system choose a free port, so the address has to be learned from the line
    // the program prints. Each program gets a data folder of its own and a different signal to
    // stop on.
    const std::vector<Case> cases = {
        {"the server's program",
         ORRIN_PLATFORM_SERVER_PROGRAM,
         {"--content", kContent, "--data", dir.File("alone"), "--port", "0"},
         SIGTERM},
        {"the game's --platform-server",
         ORRIN_GAME_PROGRAM,
         {"--content", kContent, "--data-dir", dir.File("game"), "--platform-server", "--port", "0"},
         SIGINT},
    };
    for (const Case& c : cases) {
        ChildProcess child(c.program, c.args);
        ASSERT_TRUE(child.started()) << c.name;
        std::optional<std::string> line = child.ReadLine(20);
        // The comma operator kills the child before its error output is read. This runs only when
        // no line came within the wait.
        ASSERT_TRUE(line) << c.name << ": " << (child.Signal(SIGKILL), child.Stderr());
        const std::string prefix(platform_server::kListeningLine);
        // Finding the prefix at position 0 means the line starts with it; what follows the
        // listening text is the root address.
        ASSERT_EQ(line->rfind(prefix + "http://127.0.0.1:", 0), 0u) << *line;
        const std::string root = line->substr(prefix.size());
        EXPECT_EQ(SignIn(root, "orrin@example.com", "charger-hunt"), 10500) << c.name;
        child.Signal(c.signal);
        EXPECT_EQ(child.Wait(10), 0) << c.name;
        const std::string err = child.Stderr();
        // This line shows that the request was logged, so the search for secrets below is not
        // passing on empty output.
        EXPECT_NE(err.find("platform server: POST /ludors/login 200 10500"), std::string::npos)
            << c.name << err;
        // Both values were sent in the sign-in above, the password in the body and the key in a
        // header.
        for (const std::string& secret : {std::string("charger-hunt"), ShippedApiKey()})
            EXPECT_EQ(err.find(secret), std::string::npos) << c.name;
    }
    // Each database must lie in the folder named on its own command line, whether by --data or by
    // --data-dir.
    EXPECT_TRUE(std::filesystem::exists(dir.File("game/platform.sqlite3")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("alone/platform.sqlite3")));
}

TEST(Standalone, AnAccountAddedFromTheCommandLineSignsIn) {
    testsupport::TempDir dir;
    // Runs the program once to add an account and gives its exit code and error output. The
    // password goes in through standard input, not among the arguments.
    auto add = [&](const std::string& email) {
        ChildProcess child(ORRIN_PLATFORM_SERVER_PROGRAM,
                           {"--data", dir.path(), "--add-account", email, "Ada", "Wrench", "02108"});
        child.WriteStdin("spanner-set\n");
        child.CloseStdin();
        // A braced list is evaluated from left to right, so the child has been waited for before
        // its error output is read.
        return std::pair{child.Wait(20), child.Stderr()};
    };
    EXPECT_EQ(add("ada@example.com").first, 0);
    // The address differs from the first only in case and must still count as the same account.
    const auto [code, err] = add("ADA@example.com");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "platform_server: an account with this e-mail address exists\n");

    // Started on the same data folder, so the account has to have been stored by the earlier
    // process. The password is given without the newline that ended it on standard input.
    ChildProcess server(ORRIN_PLATFORM_SERVER_PROGRAM, {"--content", kContent, "--data", dir.path()});
    std::optional<std::string> line = server.ReadLine(20);
    ASSERT_TRUE(line);
    EXPECT_EQ(SignIn(line->substr(platform_server::kListeningLine.size()), "ada@example.com", "spanner-set"),
              10500);
}

TEST(Standalone, ABadCommandLineIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Case& c :
         std::vector<Case>{{{"--port", "http"}, "platform_server: not a port: http\n"},
                           {{"--fault", "/x=explode"}, "platform_server: not a fault: /x=explode\n"},
                           {{"--content", "/nonexistent"},
                            "platform_server: /nonexistent/settings.json: cannot be read\n"}}) {
        ChildProcess child(ORRIN_PLATFORM_SERVER_PROGRAM, c.args);
        // A bad command line exits with 2, while the refused account above exits with 1.
        EXPECT_EQ(child.Wait(10), 2) << c.args[0];
        EXPECT_EQ(child.Stderr().rfind(c.error, 0), 0u) << c.args[0];
    }
}

TEST(Standalone, ContentSettingsSayWhatIsWrongWithThem) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // In the first text the parser stops at the brace after the trailing comma, which is column
    // 29. The second is valid JSON but lacks the key.
    for (const Case& c :
         std::vector<Case>{{"{\"platform\": {\"apiKey\": \"k\",}}",
                            "not JSON: [json.exception.parse_error.101] parse error at line 1, column 29"},
                           {"{\"platform\": {}}", "no \"platform\": {\"apiKey\"} setting"}}) {
        testsupport::TempDir content;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the settings are read.
        std::ofstream(content.File("settings.json")) << c.text;
        platform_server::ServerOptions options;
        std::string reason;
        EXPECT_FALSE(platform_server::UseContentFolder(content.path(), options, reason));
        // Only the start of the reason is compared, as the parser may add more detail after the
        // column.
        EXPECT_EQ(reason.rfind(content.File("settings.json") + ": " + c.reason, 0), 0u) << reason;
    }
}

}  // namespace

}  // namespace servertest
