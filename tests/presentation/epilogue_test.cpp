/*
 * Plays the epilogue scene with simulated taps and checks its label, icons and buttons.
 * LoadEpilogue turns a list of lines into a dialogue file and then loads a scene whose buttons
 * call the EpilogueScript. After the first line, an entry such as "showButton|menu" reveals a
 * button instead of being shown as text. The tests follow this path through typing and speech, the
 * survey, the return to the menu and a missing dialogue.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/device/speech.h"
#include "host/settings.h"
#include "host/ui/graphic.h"
#include "presentation/epilogue_script.h"
#include "presentation_world.h"
#include "rooms/scene_changer.h"
#include "runtime/player_settings.h"
#include "story/achievement_manager.h"

using host::LogLevel;
using presentationtest::Call;
using presentationtest::Strings;

namespace {

constexpr char kSurvey[] = "https://forms.example.org/orrin";

// The epilogue scene after the main menu in the build, with its own text box and two buttons.
class EpilogueTest : public presentationtest::PresentationWorld {
  protected:
    // The survey address is spliced in from kSurvey so that a test can compare it with what the
    // browser opened. The menu scene is there for the menu button to load.
    EpilogueTest() {
        WriteFile("settings.json", std::string(R"({"surveyAddress": ")") + kSurvey +
                                       R"(", "storeAddress": "https://store.example.org"})");
        AddScene("MainMenu", R"({"name": "Menu"})");
    }

    // Takes the lines as the text of a JSON array. An empty string writes no dialogue file at all,
    // while "[]" writes a dialogue without lines. The file comes before the scene, as the first
    // line is already showing once the scene has loaded.
    void LoadEpilogue(std::string_view lines) {
        if (!lines.empty())
            WriteDialogues("epilogue", "None",
                           R"([{"id": "epilogue", "lines": )" + std::string(lines) + "}]");
        // The raw text is broken wherever Call supplies a button's click handler. The text box and
        // the two buttons sit apart, so a tap on one does not land on another.
        LoadScene("Epilogue", R"(
            {"name": "SceneChanger", "components": [{"type": "SceneChanger"}]},
            {"name": "Epilogue", "components": [{"type": "EpilogueScript", "fields": {
                "textBoxLabel": {"object": "UI/TextBox/Label", "component": "Text"},
                "dialogueData": {"asset": "DialogueData"},
                "moreTextIcon": {"object": "UI/TextBox/MoreTextIcon"},
                "dialogueCompleteIcon": {"object": "UI/TextBox/DialogueCompleteIcon"},
                "tapToContinueLabel": {"object": "UI/TextBox/TapToContinue"},
                "surveryButton": {"object": "UI/SurveyButton"},
                "menuButton": {"object": "UI/MenuButton"}}}]},
            {"name": "UI", "components": [{"type": "Canvas"}], "children": [
                {"name": "TextBox", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [0, -250], "sizeDelta": [1000, 150]}},
                    {"type": "Image"},
                    {"type": "Button", "fields": {"onClick": [)" +
                                  Call("Epilogue", "EpilogueScript", "AdvanceDialogue") + R"(]}}],
                 "children": [
                    {"name": "Label", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
                    {"name": "MoreTextIcon"}, {"name": "DialogueCompleteIcon"}, {"name": "TapToContinue"}]},
                {"name": "SurveyButton", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [-200, 100], "sizeDelta": [150, 60]}},
                    {"type": "Image"},
                    {"type": "Button", "fields": {"onClick": [)" +
                                  Call("Epilogue", "EpilogueScript", "LaunchSurvery") + R"(]}}]},
                {"name": "MenuButton", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [200, 100], "sizeDelta": [150, 60]}},
                    {"type": "Image"},
                    {"type": "Button", "fields": {"onClick": [)" +
                                  Call("Epilogue", "EpilogueScript", "ReturnToMenu") + R"(]}}]}]})");
    }

    std::string Label() const { return Get<host::Text>("UI/TextBox/Label")->text; }
    bool Shown(std::string_view child) const { return Visible("UI", child); }
    bool Icon(std::string_view icon) const { return Visible("UI/TextBox", icon); }
    EpilogueScript& Script() const { return *Get<EpilogueScript>("Epilogue"); }
};

TEST_F(EpilogueTest, TheEpilogueIsReadTapByTapAndItsCommandLinesRevealTheButtons) {
    LoadEpilogue(R"(["The end.", "showButton|survey", "showButton|menu", "Thanks for playing.", "Bye."])");

    // The first line needs no tap. The icon for more text shows because other lines follow.
    EXPECT_EQ(Label(), "The end.");
    EXPECT_TRUE(Icon("MoreTextIcon"));
    EXPECT_FALSE(Icon("DialogueCompleteIcon"));
    EXPECT_TRUE(Icon("TapToContinue"));
    EXPECT_FALSE(Shown("SurveyButton"));
    EXPECT_FALSE(Shown("MenuButton"));

    // Two command lines in a row: one tap shows both buttons and the next text.
    Tap("UI/TextBox");
    EXPECT_EQ(Label(), "Thanks for playing.");
    EXPECT_TRUE(Shown("SurveyButton"));
    EXPECT_TRUE(Shown("MenuButton"));
    EXPECT_FALSE(Icon("TapToContinue"));
    EXPECT_TRUE(Icon("MoreTextIcon"));

    Tap("UI/TextBox");
    EXPECT_EQ(Label(), "Bye.");
    // No line follows "Bye.", so the icon for more text gives way to the one for a complete
    // dialogue.
    EXPECT_FALSE(Icon("MoreTextIcon"));
    EXPECT_TRUE(Icon("DialogueCompleteIcon"));

    // Two taps beyond the last line: the dialogue ends, but its text and the revealed buttons
    // stay, and the surplus tap does no harm.
    Tap("UI/TextBox");
    Tap("UI/TextBox");
    EXPECT_EQ(Label(), "Bye.");
    EXPECT_EQ(Script().currentDialogue, nullptr);
    EXPECT_TRUE(Shown("MenuButton"));
}

TEST_F(EpilogueTest, EachLineIsTypedOutAndSaidATapCompletingIt) {
    // The recorder has to be in place before the scene loads, because the first line is said
    // during loading.
    host::RecordingSpeech& speech = host::Speech::UseRecording();
    runtime::PlayerSettings::SetTextSpeed(20);
    runtime::PlayerSettings::SetReadAloud(true);
    auto said = [&speech] {
        Strings texts;
        for (const host::RecordingSpeech::Said& line : speech.said()) texts.push_back(line.text);
        return texts;
    };
    LoadEpilogue(R"(["The gate hums.", "showButton|menu", "Thanks for playing."])");

    EXPECT_EQ(said(), Strings{"The gate hums."});
    // Loading may already have typed a few characters, so the growth is measured from here.
    const size_t typed = Label().size();
    EXPECT_LT(typed, 15u) << "typed out: " << Label();
    // Four frames are to add four characters. At twenty a second that is a fifth of a second.
    Step(4, kFrame);
    EXPECT_EQ(Label(), std::string("The gate hums.").substr(0, typed + 4)) << "twenty characters a second";
    // While a line is still being typed, a tap only completes it; the next tap moves on to the
    // command and the text after it.
    Tap("UI/TextBox");
    EXPECT_EQ(Label(), "The gate hums.") << "a tap completes the line";
    EXPECT_FALSE(Shown("MenuButton")) << "and goes no further";

    Tap("UI/TextBox");
    EXPECT_TRUE(Shown("MenuButton"));
    EXPECT_EQ(said(), (Strings{"The gate hums.", "Thanks for playing."})) << "a command line is not said";
    // Forty frames allow forty characters, more than enough for the 19 of "Thanks for playing."
    Step(40, kFrame);
    EXPECT_EQ(Label(), "Thanks for playing.");
    Tap("UI/TextBox");
    EXPECT_EQ(Script().currentDialogue, nullptr) << "with nothing left to type, the tap finishes it";

    // Stops may have been counted already while the lines were played, so only the difference made
    // by leaving is checked.
    const int stops = speech.stops();
    Tap("UI/MenuButton");
    Step(10, kFrame);
    EXPECT_EQ(speech.stops(), stops + 1) << "leaving the epilogue ends its line";
}

TEST_F(EpilogueTest, CommandLinesAtTheEdges) {
    struct Case {
        std::string name;
        std::string lines;
        std::string labelAtStart;
        std::string labelAfterTap;
        bool survey;
        bool menu;
        bool finished;
    };
    // In the first case one tap runs the command and ends the dialogue with the old text still
    // showing. In the second, "Survey" with a capital and the empty name match no button, and the
    // same tap goes on to "B.". In the third, a command in first place is plain text, so its
    // button stays hidden even after the tap.
    const Case cases[] = {
        {"menu as the very last line", R"(["Goodbye.", "showButton|menu"])", "Goodbye.", "Goodbye.", false,
         true, true},
        {"an unknown button is skipped", R"(["A.", "showButton|Survey", "showButton|", "B."])", "A.", "B.",
         false, false, false},
        {"the first line is shown as written", R"(["showButton|menu", "B."])", "showButton|menu", "B.", false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadEpilogue(c.lines);
        EXPECT_EQ(Label(), c.labelAtStart);
        EXPECT_FALSE(Shown("MenuButton"));

        Tap("UI/TextBox");

        EXPECT_EQ(Label(), c.labelAfterTap);
        EXPECT_EQ(Shown("SurveyButton"), c.survey);
        EXPECT_EQ(Shown("MenuButton"), c.menu);
        // After the single tap "B." is still the current dialogue's line, although none follows;
        // only the case that ends on a command is finished.
        EXPECT_EQ(Script().currentDialogue == nullptr, c.finished);
    }
}

TEST_F(EpilogueTest, TheSurveyOpensEachTimeButEarnsItsAchievementOnce) {
    LoadEpilogue(R"(["Thanks.", "showButton|survey", "Bye."])");
    Tap("UI/TextBox");

    Tap("UI/SurveyButton");
    Tap("UI/SurveyButton");

    // Both taps must reach the browser, yet the list of achievements must hold a single entry. The
    // exact comparison also rules out other achievements.
    EXPECT_EQ(browser->opened(), (Strings{kSurvey, kSurvey}));
    EXPECT_EQ(AchievementManager::earnedAchievements, Strings{"completeForm"});
    EXPECT_TRUE(host::Settings::HasKey("completeForm"));
}

TEST_F(EpilogueTest, TheMenuButtonLoadsTheMainMenuWithoutIndicators) {
    LoadEpilogue(R"(["Bye.", "showButton|menu"])");
    Tap("UI/TextBox");
    // Both flags are raised first, so finding them false afterwards shows that the menu button
    // lowered them.
    SceneChanger::showingSaveIcon = SceneChanger::showingLoadIcon = true;

    Tap("UI/MenuButton");
    // The scene change is given ten frames to finish before the active scene is checked.
    Step(10, kFrame);

    EXPECT_EQ(host::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_FALSE(SceneChanger::showingSaveIcon);
    EXPECT_FALSE(SceneChanger::showingLoadIcon);
}

TEST_F(EpilogueTest, WithoutItsDialogueTheEpilogueOffersTheWayBackToTheMenu) {
    // The first case has no dialogue file for the epilogue, the second has one with an empty list.
    // Both must end in the same way.
    const std::string cases[] = {"", "[]"};
    for (const std::string& lines : cases) {
        SCOPED_TRACE(lines.empty() ? "missing" : "no lines");
        // A "none" dialogue of the same id is not the epilogue's.
        WriteDialogues("other", "none", R"([{"id": "epilogue", "lines": ["Wrong quest."]}])");
        LoadEpilogue(lines);

        // The key asked for is "None|epilogue", which differs from the decoy only in the capital
        // letter, so the lookup must respect case.
        EXPECT_TRUE(log.Contains(
            LogLevel::Error, "EpilogueScript: no dialogue to play, showing the menu button: None|epilogue"));
        EXPECT_TRUE(Shown("MenuButton"));
        EXPECT_FALSE(Shown("SurveyButton"));
        EXPECT_FALSE(Icon("MoreTextIcon"));
        EXPECT_FALSE(Icon("TapToContinue"));

        // With nothing to play, a tap on the text box must not bring up the decoy's text, and the
        // menu button must still work.
        Tap("UI/TextBox");
        EXPECT_NE(Label(), "Wrong quest.");
        Tap("UI/MenuButton");
        Step(10, kFrame);
        EXPECT_EQ(host::SceneManager::GetActiveScene().name(), "MainMenu");
        // Without this, the error logged in the first case would satisfy the check in the second.
        log.Clear();
    }
}

}  // namespace
