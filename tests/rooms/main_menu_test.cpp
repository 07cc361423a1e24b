/*
 * Plays the main menu by tapping its buttons and checks scene changes, saving and resuming,
 * achievements and the links opened in the browser. ChangeSceneWith taps and steps until the next
 * scene is active; Uncover then runs the frames after the change before the test goes on. State
 * set up on the assets or in the files has to be in place before the menu is entered or Continue
 * is tapped. Achievements are kept in host::Settings under their own keys, apart from the save
 * files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "host/files.h"
#include "host/input/input.h"
#include "host/json.h"
#include "host/settings.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "rooms/room_world.h"
#include "story/achievement_manager.h"
#include "story/game_data.h"
#include "story/quest_manager.h"

namespace {

using roomtest::RoomWorld;
using roomtest::Strings;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kSettings = R"({"surveyAddress": "https://forms.example.org/orrin",
                                   "storeAddress": "https://store.example.org/blockara"})";

class MainMenuTest : public RoomWorld {
  protected:
    // An asset and not a scene object, so its values carry over from room to room and a test can
    // plant them before entering a scene.
    GameData* Game() const { return Asset<GameData>("GameData"); }
    // Taps a button and steps until the next scene has had its first frame.
    void ChangeSceneWith(std::string_view button, const std::string& next) {
        Tap(button);
        // Compares the number of frames as well, so a change that comes too early fails like one
        // that never comes. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(StepUntil([&] { return ActiveSceneName() == next; }), kChangeFrames) << button;
    }
    void Uncover() { Step(kUncoverFrames); }
    // Counts whole lines that match exactly, which lets a test show that something was logged once
    // and not merely at some point.
    size_t LogCount(const std::string& line) const {
        auto lines = log.Texts(host::LogLevel::Info);
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

// New game, two doors (the second saves in the kitchen), back to the menu, continue.
TEST_F(MainMenuTest, ContinueIsOfferedOnceADoorHasSavedAndResumesInTheSavedRoom) {
    // Leftovers of an earlier game in memory, which NewGame has to wipe. They do not make Continue
    // appear, since that depends on a save.
    Game()->lastRoomEntered = "Kitchen";
    Asset<QuestManager>("QuestManager")->ProcessFlag("leftOver");
    Enter("MainMenu");
    EXPECT_FALSE(Active("MenuUI/Continue"));
    EXPECT_FALSE(host::Input::multiTouchEnabled);

    Tap("NewGame");
    EXPECT_EQ(Game()->lastRoomEntered, "");
    EXPECT_THAT(Asset<QuestManager>("QuestManager")->questFlags, IsEmpty());
    EXPECT_TRUE(Active("SceneChanger/Loading"));
    EXPECT_FALSE(Active("SceneChanger/Saving"));
    ASSERT_EQ(StepUntil([&] { return ActiveSceneName() == "Bedroom"; }), kChangeFrames);
    EXPECT_TRUE(Active("SceneChanger/Loading"));
    // The start marker follows lastRoomEntered: it is empty after NewGame, so the default one is
    // used. The kitchen below is entered from the bedroom and therefore uses StartFromBedroom.
    EXPECT_EQ(Position("Player"), Position("StartFromDefault"));
    Uncover();

    ChangeSceneWith("KitchenDoor", "Kitchen");
    EXPECT_EQ(Position("Player"), Position("StartFromBedroom"));
    Uncover();
    // Going through this door saves the kitchen as the current room with the bedroom as the last
    // one, and Continue comes back to exactly that pair.
    ChangeSceneWith("LivingRoomDoor", "LivingRoom");
    Uncover();
    ChangeSceneWith("MenuButton", "MainMenu");
    Uncover();
    EXPECT_TRUE(Active("MenuUI/Continue"));

    // What the living room changed since is not saved: the kitchen's save is what comes back.
    Game()->lastRoomEntered = "LivingRoom";
    // With both values changed in memory, the kitchen and the bedroom found below can only have
    // come from the save.
    Game()->currentRoom = "MainMenu";
    Tap("Continue");
    EXPECT_TRUE(Active("SceneChanger/Loading"));
    ASSERT_EQ(StepUntil([&] { return ActiveSceneName() == "Kitchen"; }), kChangeFrames);
    EXPECT_EQ(Game()->lastRoomEntered, "Bedroom");
    EXPECT_EQ(Position("Player"), Position("StartFromBedroom"));
    EXPECT_TRUE(Active("SceneChanger/Loading"));
}

TEST_F(MainMenuTest, ASaveThatCannotBeLoadedKeepsThePlayerInTheMenu) {
    // The text breaks off after the key, so it cannot be parsed. The menu offers Continue all the
    // same, because it goes by the save being there and not by its content.
    ASSERT_TRUE(host::Files::WriteAll(SaveFile("_questManager"), "{\"discoveredQuests\": "));
    Enter("MainMenu");
    ASSERT_TRUE(Active("MenuUI/Continue"));

    Tap("Continue");
    EXPECT_THAT(Errors(),
                Contains("MainMenuController: the saved game could not be loaded, staying in the menu"));
    // Runs as long as a real scene change takes, so a fade started in spite of the error would
    // have ended in another scene by now.
    Step(kChangeFrames);
    EXPECT_EQ(ActiveSceneName(), "MainMenu");
    EXPECT_FALSE(Active("SceneChanger/Loading"));
    EXPECT_FALSE(Active("SceneFaderBlocker"));
}

// A room renamed between versions, or a hand edit: refused before the fade like a damaged save.
TEST_F(MainMenuTest, ASaveNamingNoRoomOfTheBuildKeepsTheMenuUsable) {
    // One name that no scene has, and an empty one. Each round plays its way to a real save first
    // and then replaces only currentRoom, so the room name is the one thing wrong with it.
    for (const char* room : {"Attic", ""}) {
        SCOPED_TRACE(room);
        Enter("Bedroom");
        ChangeSceneWith("KitchenDoor", "Kitchen");
        Uncover();
        ChangeSceneWith("MenuButton", "MainMenu");
        Uncover();
        auto saved = host::ParseJson(*host::Files::ReadAll(SaveFile("_gameData")));
        ASSERT_TRUE(saved);
        (*saved)["currentRoom"] = room;
        ASSERT_TRUE(host::Files::WriteAll(SaveFile("_gameData"), saved->dump()));
        // The round before left its error in the log, and the check below compares the complete
        // list.
        log.Clear();

        Tap("Continue");
        Step(kChangeFrames);

        EXPECT_EQ(Errors(),
                  Strings{"SceneChanger: no scene in the build list named \"" + std::string(room) + "\""});
        EXPECT_EQ(ActiveSceneName(), "MainMenu");
        EXPECT_FALSE(Active("SceneFaderBlocker"));
        EXPECT_FALSE(Active("SceneChanger/Loading"));
        // Shows that the refused Continue did not leave the menu blocked: the next button still
        // works and takes its usual time.
        ChangeSceneWith("NewGame", "Bedroom");
    }
}

TEST_F(MainMenuTest, ResourcesAwardTheirAchievementOnceAndRefreshTheLabelsEachTime) {
    Enter("MainMenu");
    EXPECT_FALSE(Active("MenuUI/AccessResourceRow/Earned"));
    Tap("ShowResources");
    EXPECT_TRUE(Active("MenuUI/AccessResourceRow/Earned"));
    EXPECT_EQ(host::Settings::GetInt("accessResource"), 1);
    // The cast drops a fraction of a frame, so the panel has to be fully visible within the whole
    // frames of the fade.
    Step(static_cast<int>(kFadeSeconds / kDt));
    EXPECT_EQ(Find<host::CanvasGroup>("MenuUI/Resources")->alpha, 1);

    auto* name = Find<host::Text>("MenuUI/AccessResourceRow/Name");
    EXPECT_EQ(name->text, "Curious Cat");
    // Plants a wrong text, since a label that was never refreshed would otherwise still read
    // correctly after the second tap.
    name->text = "stale";
    Tap("ShowResources");
    EXPECT_EQ(name->text, "Curious Cat");
    EXPECT_EQ(LogCount("AchievementEarned_accessResource"), 1u);
}

struct LinkCase {
    const char* name;
    const char* settings;  // content/settings.json, or none
    const char* button;
    // Without a value, nothing may be opened.
    std::optional<std::string> opened;
    const char* error;  // "" for none
    // Goes by the button and not by the outcome: the survey counts as done even when no address
    // was found to open.
    bool formAchievement;
};

class MainMenuLinkTest : public MainMenuTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MainMenuLinkTest, OpensTheDeploymentsAddressInTheBrowser) {
    const LinkCase& c = GetParam();
    // A null leaves the file out, which is reported differently from a file that lacks the one
    // address asked for.
    if (c.settings) WriteText("settings", c.settings);
    Enter("MainMenu");
    Tap(c.button);

    Strings expected;
    if (c.opened) expected.push_back(*c.opened);
    EXPECT_EQ(browser->opened(), expected);
    // Looks at the first character, so a case without an error has to give "" and not null.
    if (*c.error) {
        EXPECT_THAT(Errors(), ElementsAre(c.error));
    } else {
        EXPECT_THAT(Errors(), IsEmpty());
    }
    EXPECT_EQ(AchievementManager::HasAchievement("completeForm"), c.formAchievement);
    EXPECT_EQ(Active("MenuUI/CompleteFormRow/Earned"), c.formAchievement);
}

INSTANTIATE_TEST_SUITE_P(
    Links, MainMenuLinkTest,
    ::testing::Values(LinkCase{"Survey", kSettings, "Survey", "https://forms.example.org/orrin", "", true},
                      LinkCase{"Store", kSettings, "Store", "https://store.example.org/blockara", "", false},
                      LinkCase{"SurveyWithoutSettings", nullptr, "Survey", std::nullopt,
                               "Deployment settings not found: settings", true},
                      LinkCase{"StoreMissingFromSettings",
                               R"({"surveyAddress": "https://forms.example.org/orrin"})", "Store",
                               std::nullopt, "Deployment setting missing: storeAddress", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, BrokenSettingsAreReportedAsSuch) {
    WriteText("settings", "{\"storeAddress\": ");
    Enter("MainMenu");
    Tap("Store");
    ASSERT_EQ(Errors().size(), 1u);
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // tests the beginning of the message and leaves the rest open.
    EXPECT_EQ(Errors()[0].rfind("Deployment settings are not valid JSON: settings", 0), 0u) << Errors()[0];
    EXPECT_THAT(browser->opened(), IsEmpty());
}

TEST_F(MainMenuTest, ThePracticeQuizComesFromItsTemplate) {
    // The template is stored under a longer name than the object made from it. It has to be
    // written before the tap, which is what brings the object into the active scene.
    Write("Prefabs/PracticeQuizMinigameMainMenu", {{"name", "PracticeQuizMinigame"}});
    Enter("MainMenu");
    EXPECT_FALSE(Active("PracticeQuizMinigame"));
    Tap("PracticeQuiz");
    ASSERT_TRUE(Active("PracticeQuizMinigame"));
    EXPECT_EQ(engine.FindObject("PracticeQuizMinigame")->scene(), &engine.ActiveScene());
}

TEST_F(MainMenuTest, EarnedAchievementsShowOnEntryAndClearingForgetsThem) {
    // Stored directly, without the button that earns it, so the row can only be filled from the
    // settings on entry.
    host::Settings::SetInt("completeForm", 1);
    Enter("MainMenu");
    EXPECT_TRUE(Active("MenuUI/CompleteFormRow/Earned"));
    EXPECT_EQ(Find<host::Text>("MenuUI/CompleteFormRow/Name")->text, "Manufacturing Enthusiast");

    Tap("ClearAchievements");
    EXPECT_FALSE(AchievementManager::HasAchievement("completeForm"));
    EXPECT_FALSE(host::Settings::HasKey("completeForm"));
    EXPECT_TRUE(host::Settings::HasKey("CanSeeCheevos"));
    // Clearing removes the achievement's key but keeps this one with the value 0. The default of
    // -1 tells a stored 0 from a missing key.
    EXPECT_EQ(host::Settings::GetInt("CanSeeCheevos", -1), 0);
}

}  // namespace
