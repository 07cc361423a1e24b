#pragma once

#include <memory>
#include <string>

#include "host/engine.h"

// The services every front end needs before the first frame: the data folder (the default one when
// `dataDir` is empty), the log file in it and the stored settings.
void StartServices(const std::string& dataDir);
void StopServices();

// One run of the game on an engine of its own: every library's types registered, `contentDir` as
// the resource root, its data assets loaded, the input installed and the first scene of the build
// list (the main menu) asked for, so that it comes in with the first frame. The front ends and the
// end-to-end tests start the game this same way; one game runs at a time.
class Game {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Game(const std::string& contentDir);
    // The scenes go first, then the assets they point at.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    host::Engine& engine() { return *engine_; }
    // False, with the reason logged, when the content has no scene to start with.
    bool started() const { return started_; }

    void Frame(float dt = kFrameSeconds) { engine_->Frame(dt); }

  private:
    std::unique_ptr<host::Engine> engine_;
    bool started_ = false;
};
