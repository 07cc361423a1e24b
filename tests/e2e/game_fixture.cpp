/*
 * Owns the running game together with the transcript and player built on it, and replaces all
 * three whenever a test starts a game. Output gathers in one stream across restarts, and
 * walkthrough steps are run through the headless helpers, whose failures become test failures
 * here.
 */
#include "e2e/game_fixture.h"

#include <filesystem>

#include "headless/game_state.h"
#include "host/device/browser.h"
#include "host/resources.h"
#include "host/settings.h"

namespace e2etest {

// Switched before any game exists, so a game's whole life falls under the recording browser.
GameTest::GameTest() { host::Browser::UseRecording(); }

GameTest::~GameTest() {
    // The player was given both the game and the transcript, so it goes first. The game ends
    // before the default browser comes back.
    player_.reset();
    transcript_.reset();
    game_.reset();
    host::Browser::UseDefault();
}

void GameTest::StartGame(const std::string& contentDir) {
    // The game running ends before the next one starts.
    Begin(nullptr, contentDir);
    Begin(std::make_unique<Game>(contentDir), contentDir);
}

void GameTest::StartPlatformGame(const PlatformOptions& platform) {
    Begin(nullptr, ORRIN_CONTENT_DIR);
    // The new game is constructed as an argument, before Begin's body runs. Without the separate
    // call above, the old game would still be alive at that point.
    Begin(std::make_unique<Game>(ORRIN_CONTENT_DIR, platform), ORRIN_CONTENT_DIR);
}

void GameTest::Begin(std::unique_ptr<Game> game, const std::string& contentDir) {
    player_.reset();
    transcript_.reset();
    game_.reset();
    if (!game) return;
    game_ = std::move(game);
    transcript_ = std::make_unique<headless::Transcript>(out);
    player_ = std::make_unique<headless::Player>(*game_, *transcript_);
    // A failed assertion returns from Begin only, with the three objects already in place.
    ASSERT_TRUE(game_->started()) << contentDir;
}

headless::Walkthrough GameTest::Walkthrough() {
    std::string error;
    std::optional<headless::Walkthrough> walkthrough = headless::LoadWalkthrough(&error);
    EXPECT_TRUE(walkthrough) << error;
    // After a failed load the caller gets an empty walkthrough, with the failure already recorded.
    return walkthrough.value_or(headless::Walkthrough{});
}

void GameTest::Play(const headless::Walkthrough& walkthrough, size_t first, size_t last) {
    if (auto stuck = headless::RunSteps(player(), transcript(), walkthrough, first, last))
        FAIL() << headless::StuckLine(walkthrough, *stuck) << "\n" << out.str();
}

size_t GameTest::Find(const headless::Walkthrough& walkthrough, headless::WalkStep::Kind kind,
                      const std::string& target, size_t from) {
    for (size_t i = from; i < walkthrough.steps.size(); ++i) {
        const headless::WalkStep& step = walkthrough.steps[i];
        if (step.kind == kind && (target.empty() || step.target == target)) return i;
    }
    // No match gives the step count, one past the last index, so callers compare with it before
    // indexing.
    return walkthrough.steps.size();
}

std::string GameTest::Scene() const { return headless::SceneName(); }

void GameTest::ForgetSettingsAndSaves() {
    host::Settings::DeleteAll();
    // Chosen by name prefix, so other files in the data folder stay.
    for (const auto& file : std::filesystem::directory_iterator(data.File("")))
        if (file.path().filename().string().starts_with("orrin_")) std::filesystem::remove(file.path());
}

bool GameTest::ShippedContentIsThere() {
    const std::filesystem::path content = ORRIN_CONTENT_DIR;
    return std::filesystem::exists(content / "build.json") &&
           std::filesystem::exists(content / "walkthrough.json");
}

}  // namespace e2etest
