#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "game_setup.h"
#include "headless/autoplay.h"
#include "headless/player.h"
#include "headless/transcript.h"
#include "headless/walkthrough.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

// The whole game in the test's process, started as the front ends start it, on a fresh data
// folder, played through the headless player; what the player reads is in `out`.
namespace e2etest {

class GameTest : public ::testing::Test {
  protected:
    GameTest();
    ~GameTest() override;

    // Starts a game on the content folder (the shipped one by default); a game already running
    // ends first, as when the program is closed and started again on the same data folder.
    void StartGame(const std::string& contentDir = ORRIN_CONTENT_DIR);
    // The shipped game with the platform these options ask for.
    void StartPlatformGame(const PlatformOptions& platform);
    Game& game() { return *game_; }
    headless::Player& player() { return *player_; }
    headless::Transcript& transcript() { return *transcript_; }

    // The content's walkthrough; the test fails when it cannot be read.
    headless::Walkthrough Walkthrough();
    // Steps [first, last) of the walkthrough; a failure says where it got stuck.
    void Play(const headless::Walkthrough& walkthrough, size_t first, size_t last);
    // The first step of the kind at or after `from` whose target is `target` (any, when empty).
    static size_t Find(const headless::Walkthrough& walkthrough, headless::WalkStep::Kind kind,
                       const std::string& target = "", size_t from = 0);

    std::string Scene() const;
    // As on a fresh device: no stored settings and no saved game in the data folder.
    void ForgetSettingsAndSaves();
    // Whether every content file the shipped game needs is there yet.
    static bool ShippedContentIsThere();

    testsupport::ScopedDataFolder data;
    testsupport::LogCapture log;
    std::ostringstream out;

  private:
    void Begin(std::unique_ptr<Game> game, const std::string& contentDir);

    std::unique_ptr<Game> game_;
    std::unique_ptr<headless::Transcript> transcript_;
    std::unique_ptr<headless::Player> player_;
};

}  // namespace e2etest
