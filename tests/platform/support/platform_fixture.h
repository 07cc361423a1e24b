#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform_server/platform_server.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace platformtest {

constexpr const char* kApiKey = "Kq3vT8pLm2XwR7nB5cYd9HsJ4fGa6ZeN1uViOk0t";
constexpr const char* kEmail = "orrin@example.com";
constexpr const char* kPassword = "charger-hunt";

// Every process-wide value of the platform client back to its start.
void ResetPlatformStatics();

// A stepped engine with a scene, a fresh data folder and stored settings, fresh platform statics
// and the reference server embedded on a loopback port, with the client pointed at it.
class PlatformTest : public testsupport::EngineTest {
  protected:
    PlatformTest();
    ~PlatformTest() override;

    // Ends the pipeline's and the badge queue's hosts with whatever they still run, then starts
    // over with fresh statics, pointed at the server again.
    void FreshClient();
    // Steps frames (pausing a moment between them for the wire) until `done` holds; false when it
    // still does not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000, float dt = 0.01f);
    // Whether any captured log line contains `text`.
    bool LogHas(const std::string& text) const;
    // Every captured line, one per row.
    std::string AllLog() const;

    platform_server::Faults& faults() { return server->faults(); }
    // Faults for every request to `path` from now on: an answer of this status and body, an
    // answer `ms` late, or the connection closed with no answer.
    void Answer(const std::string& path, int status, const std::string& body = "");
    void Delay(const std::string& path, int ms);
    void Drop(const std::string& path);

    testsupport::ScopedDataFolder data;
    testsupport::TempDir serverDir;
    std::unique_ptr<platform_server::PlatformServer> server;
    std::string root;
};

}  // namespace platformtest
