/*
 * Runs the headless autoplay and explorer against a tiny game written to a temporary folder, and
 * checks their exit codes and printed lines. StartMini writes that content and then starts the
 * game on it; the tests drive it through Autoplay, Explore or single walkthrough steps and read
 * the result from the shared output stream. Both runners return 0 for a good run and 1 for a stuck
 * or softlocked one.
 */
#include <gtest/gtest.h>

#include "e2e/game_fixture.h"
#include "e2e/mini_game.h"
#include "headless/explorer.h"
#include "headless/game_state.h"
#include "host/ui/input_field.h"
#include "story/achievement_manager.h"

namespace e2etest {
namespace {

// Gives the last line that has text, ignoring newlines at the end, or "" when there is none. For
// "a\nb\n\n" the last other character is at 2 and the newline before it at 1, so the result is
// "b". Without any earlier newline the line starts at 0.
std::string LastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

class RunnerTest : public GameTest {
  protected:
    // The files must be written before StartGame, which is pointed at their folder. Calling it
    // again within one test writes to the same folder and starts the game anew.
    void StartMini(const MiniGame& mini = {}) {
        WriteMiniGame(content.path(), mini);
        StartGame(content.path());
    }

    testsupport::TempDir content;
};

TEST_F(RunnerTest, AutoplayPrintsWhatThePlayerReadsAndTheClosingLine) {
    StartMini();
    EXPECT_EQ(headless::Autoplay(game(), out), 0);
    // The whole output is compared, so one additional or missing line fails the test, not just a
    // wrong closing line.
    EXPECT_EQ(out.str(), std::string(kMiniTranscript) + "autoplay: reached Epilogue after " +
                             std::to_string(kMiniTaps) + " taps; achievements 1/7\n");
    EXPECT_TRUE(AchievementManager::HasAchievement("accessResource"));
}

// A walkthrough that cannot finish, the exact last line expected for it, and whether the mini game
// is built with its trap.
struct StuckCase {
    const char* walkthrough;
    const char* line;
    bool trap = false;
};

TEST_F(RunnerTest, AutoplaySaysWhereItGotStuck) {
    // Steps are numbered from 1 in the messages, and text to type appears only as its length:
    // "hunter2" becomes 7 characters. The last case is refused for its form, yet ends with the
    // same exit code as the others.
    const StuckCase cases[] = {
        {R"({"steps": [{"tap": "MenuUI/NewGame"}, {"expectScene": "Bedroom"}, {"tap": "Sofa"}]})",
         R"(autoplay: stuck at step 3 of 3 (tap "Sofa") in scene Bedroom: no active object there)"},
        // The wake-up dialogue is open and nobody reads it.
        {R"({"steps": [{"tap": "MenuUI/NewGame"}, {"expectScene": "Bedroom"}, {"wait": 2}, {"tap": "Lamp"}]})",
         R"(autoplay: stuck at step 4 of 4 (tap "Lamp") in scene Bedroom: a panel is open: UI/TextPanel)"},
        // The room refuses taps with nothing open: its blocker takes them.
        {R"({"steps": [{"tap": "MenuUI/NewGame"}, {"expectScene": "Bedroom"}, {"advance": true},
                       {"tap": "UI/Trap"}, {"tap": "Lamp"}]})",
         R"(autoplay: stuck at step 5 of 5 (tap "Lamp") in scene Bedroom: covered by ClickBlocker)", true},
        {R"({"steps": [{"expectScene": "Kitchen"}]})",
         R"(autoplay: stuck at step 1 of 1 (expectScene "Kitchen") in scene MainMenu: the scene stayed MainMenu)"},
        {R"({"steps": [{"tap": "MenuUI/NewGame"}, {"expectScene": "Bedroom"}]})",
         "autoplay: stuck after the last step (2) in scene Bedroom: the walkthrough ended before the "
         "Epilogue"},
        {R"({"steps": [{"type": "MenuUI/NewGame", "text": "hunter2"}]})",
         R"(autoplay: stuck at step 1 of 1 (type 7 characters into "MenuUI/NewGame") in scene MainMenu: )"
         "nothing there takes text"},
        {R"({"steps": [{"jump": 1}]})",
         R"(autoplay: walkthrough.json step 1: expected one of {"tap": "Path"}, {"advance": true}, )"
         R"({"expectScene": "Name"}, {"wait": seconds}, {"type": "Path", "text": "..."})"},
    };
    for (const StuckCase& c : cases) {
        // The stream is shared by the cases; emptying it keeps earlier output out of this case's
        // check and failure message.
        out.str("");
        StartMini({.trap = c.trap, .walkthrough = c.walkthrough});
        EXPECT_EQ(headless::Autoplay(game(), out), 1) << c.walkthrough;
        EXPECT_EQ(LastLine(out.str()), c.line) << out.str();
    }
}

TEST_F(RunnerTest, AdvanceWaitsForTheSceneAndReadsEveryLine) {
    StartMini();
    const headless::Walkthrough walkthrough = Walkthrough();
    // The range is half-open: steps 0, 1 and 2 are played.
    Play(walkthrough, 0, 3);
    EXPECT_EQ(player().taps(), 3);
    EXPECT_EQ(out.str(),
              "[Bedroom] Orrin: Morning already?\n[Bedroom] Orrin: Where did I put that charger?\n");
    // No text box left open shows that the dialogue was read to its end and closed.
    EXPECT_EQ(headless::OpenTextBox(), nullptr);
}

TEST_F(RunnerTest, TypeTapsTheFieldTypesAndEndsTheEditWithoutShowingTheText) {
    StartMini(
        {.nameField = true, .walkthrough = R"({"steps": [{"type": "MenuUI/Name", "text": "Orrin\tthe cat"},
                                            {"type": "MenuUI/Nowhere", "text": "hunter2"}]})"});
    const headless::Walkthrough walkthrough = Walkthrough();
    // Plays the first step only; the one with the text that must not leak is left to Autoplay
    // below.
    Play(walkthrough, 0, 1);
    const auto* field = game().engine().FindObject("MenuUI/Name")->GetComponent<host::InputField>();
    EXPECT_EQ(field->text(), "Orrin") << "typed as a player types: no tab, no more than the limit";
    EXPECT_EQ(host::InputField::Focused(), nullptr) << "Enter ended the edit";
    // Only the tap on the field counts; the typed characters and Enter do not.
    EXPECT_EQ(player().taps(), 1);
    // The run has to fail here, because the check that follows is about what a failing run prints.
    EXPECT_EQ(headless::Autoplay(game(), out), 1);
    EXPECT_EQ(out.str().find("hunter2"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, ExploringAWellMadeGameFindsNoSoftlock) {
    StartMini();
    EXPECT_EQ(headless::Explore(game(), 300, 7, out), 0) << LastLine(out.str());
    // The tap count and seed passed to Explore come back in this line, so they have to be changed
    // together.
    EXPECT_EQ(LastLine(out.str()), "explore: 300 taps with seed 7, no softlock");
}

TEST_F(RunnerTest, ExploringFindsARoomLockedWithNothingOpen) {
    StartMini({.trap = true, .walkthrough = ""});
    EXPECT_EQ(headless::Explore(game(), 300, 7, out), 1);
    const std::string line = LastLine(out.str());
    // Finding the text at position 0 makes this a starts-with check; the number of taps that
    // follows is left open.
    EXPECT_EQ(line.rfind("explore: softlock in scene Bedroom after ", 0), 0u) << line;
    EXPECT_NE(line.find("the room refuses taps with no panel or minigame open for 5 s"), std::string::npos)
        << line;
}

}  // namespace
}  // namespace e2etest
