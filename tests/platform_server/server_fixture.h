#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform_server/platform_server.h"
#include "support/temp_dir.h"

namespace servertest {

constexpr const char* kApiKey = "test-key-0123456789";
constexpr const char* kGame = "dororuvidadi.REPLACE";
constexpr const char* kEmail = "orrin@example.com";
constexpr const char* kPassword = "charger-hunt";
// 2026-12-25T00:00:00Z.
constexpr int64_t kStart = 1798156800;

// A clock the test moves by hand.
class ManualClock {
  public:
    platform_server::Clock AsClock() {
        return
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds_.load())); };
    }
    void Advance(int64_t seconds) { seconds_ += seconds; }

  private:
    std::atomic<int64_t> seconds_{kStart};
};

struct Reply {
    int status = -1;  // -1: no answer
    std::string body;
    nlohmann::json json;  // discarded when the body is not JSON
    int code() const { return json.is_object() && json.contains("code") ? json["code"].get<int>() : 0; }
    const nlohmann::json& data() const { return json.at("data"); }
};

// The shipped seed on a fresh data folder, over real HTTP on loopback, with a hand-moved clock and
// every log line kept.
class ServerTest : public ::testing::Test {
  public:
    ServerTest() { Start(); }

    platform_server::ServerOptions Options();
    void Start();
    void Start(platform_server::ServerOptions options);
    void Restart();

    Reply Post(const std::string& path, const std::string& body, const char* key = kApiKey);
    Reply Post(const std::string& path, const nlohmann::json& body) { return Post(path, body.dump()); }
    Reply Get(const std::string& pathAndQuery);
    // A form submitted as a browser does.
    Reply Submit(const std::string& path, const httplib::Params& form);
    // A sign-in of the demo account; its access and refresh tokens.
    std::pair<std::string, std::string> SignIn(const std::string& email = kEmail,
                                               const std::string& password = kPassword);
    std::string SignedInAndRegistered();

    std::vector<std::string> LogLines();
    std::string AllLog();

    testsupport::TempDir dir;
    ManualClock clock;

  private:
    // Before the server: its threads write here until it has stopped.
    std::mutex logMutex_;
    std::vector<std::string> log_;

  public:
    std::unique_ptr<platform_server::PlatformServer> server;
    std::string root;
};

}  // namespace servertest
