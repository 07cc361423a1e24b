#pragma once

#include <memory>
#include <string>

#include "host/engine.h"
#include "platform_start.h"

// The services every front end needs before the first frame: the data folder (the default one when
// `dataDir` is empty), the log file in it, the stored settings and the credential store (the
// desktop keyring only for a player's window; headless runs keep theirs in the data folder).
void StartServices(const std::string& dataDir, bool desktopKeyring = false);
void StopServices();

// One run of the game on an engine of its own: every library's types registered, `contentDir` as
// the resource root, its data assets loaded, the input installed and the first scene of the build
// list (the main menu) asked for, so that it comes in with the first frame. The front ends and the
// end-to-end tests start the game this same way; one game runs at a time.
class Game {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Without a platform: no overlay, and the client is never configured.
    explicit Game(const std::string& contentDir);
    // With the platform these options ask for, the overlay floating above every scene.
    Game(const std::string& contentDir, const PlatformOptions& platform);
    // The scenes go first, then the assets they point at.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    host::Engine& engine() { return *engine_; }
    // False, with the reason logged, when the content has no scene to start with.
    bool started() const { return started_; }

    void Frame(float dt = kFrameSeconds) { engine_->Frame(dt); }
    // Nothing for a game without a platform.
    PlatformStart* platform() { return platform_.get(); }

  private:
    void Start(const std::string& contentDir, const PlatformOptions* platform);

    // Stopped after the engine, so nothing in a frame still talks to it.
    std::unique_ptr<PlatformStart> platform_;
    std::unique_ptr<host::Engine> engine_;
    bool started_ = false;
};
