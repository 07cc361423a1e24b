#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform_server {
class PlatformServer;
}

// Where the device is, in degrees: the geocoder turns it into the postal code of a guest's ads.
struct Coordinates {
    float lat = 0;
    float lon = 0;
};

// How the game meets its platform in one run.
struct PlatformOptions {
    // No platform at all: every call fails as if no answer came.
    bool offline = false;
    std::optional<Coordinates> location;
};

// The platform of one run of the game: the settings read, the embedded reference server started
// when they name it, the addresses and key handed to the client; then, once the engine runs, the
// installation's identity, the overlay and the location lookup.
class PlatformStart {
  public:
    PlatformStart(const std::string& contentDir, const PlatformOptions& options);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Inside the running engine, before the first frame.
    void BringUp();
    // What the client kept of an earlier game in this process: the signed-in player and the badge
    // flags of its sign-in. A program runs one game; tests and benchmarks run several.
    static void ForgetPreviousRun();

    // The client has an address to talk to.
    bool online() const { return online_; }
    // The embedded server, when this run started one.
    platform_server::PlatformServer* server() { return server_.get(); }

  private:
    // The reference server in this process (embedded_platform.cpp, desktop only; a front end
    // without one logs why and plays offline); its root address, or empty when it did not start.
    std::string StartEmbedded(const std::string& contentDir);
    // The app-opened event goes out once, when the main menu first comes in; every later scene
    // brings the platform button back. Back in the menu from the epilogue, the story is over: the
    // moment for the menu's full-screen ad.
    void WatchScenes();

    PlatformOptions options_;
    // Shared, so that its deleter comes with it from where it is made: this file needs no server.
    std::shared_ptr<platform_server::PlatformServer> server_;
    bool online_ = false;
    int scenesToken_ = 0;
    bool appOpened_ = false;
    std::string lastScene_;
};

// "LAT,LON" in degrees; nothing when it is not two numbers in range.
std::optional<Coordinates> ParseCoordinates(const std::string& text);
