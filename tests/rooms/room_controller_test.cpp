/*
 * Plays rooms loaded from generated scene files and checks how they answer taps, event channels
 * and elapsed frames. A test enters a scene, taps named objects or raises channels, and steps
 * frames; it reads the outcome from the ordered journal of raises, object positions, the active
 * scene, save files and the log. The GameData and QuestManager assets are shared with the running
 * scene, so a test can set them before a load and read them after a room change. A tap uses up one
 * frame, and the controller's flags change a frame after its counters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "host/files.h"
#include "host/input/collider.h"
#include "host/json.h"
#include "host/registry.h"
#include "host/ui/canvas_group.h"
#include "rooms/interactable_object.h"
#include "rooms/room_controller.h"
#include "rooms/room_world.h"
#include "story/game_data.h"
#include "story/game_events.h"
#include "story/quest_manager.h"

namespace {

using roomtest::BedroomLayout;
using roomtest::RoomLayout;
using roomtest::RoomScene;
using roomtest::RoomWorld;
using roomtest::Strings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoomControllerTest : public RoomWorld {
  protected:
    RoomController* Controller() const { return Find<RoomController>("Room"); }
    GameData* Game() const { return Asset<GameData>("GameData"); }
    QuestManager* Quests() const { return Asset<QuestManager>("QuestManager"); }
    void Raise(const char* channel) { Asset<BasicGameEvent>(channel)->Raise(); }
    bool BlockerOn() const { return Find<host::Collider>("ClickBlocker")->enabled(); }
    // Both halves are needed: PlayerObject authors Left and Right active, so a room that had not
    // yet chosen a side would pass a check of one alone.
    bool FacingLeft() const { return Active("Player/Left") && !Active("Player/Right"); }
    bool FacingRight() const { return Active("Player/Right") && !Active("Player/Left"); }
    // Enters the room and forgets what its start sent.
    void EnterQuietly(const std::string& room) {
        // The six uncovering frames take in the enter trigger, due in the fourth, so clearing
        // afterwards keeps it out of the test's own journal.
        Enter(room);
        ChannelLog().clear();
        log.Clear();
    }
    // Gives the journal as a mutable reference so that tests can clear it, which the const
    // Raises() does not allow.
    static Strings& ChannelLog() { return roomtest::ChannelLog::Raises(); }
};

TEST_F(RoomControllerTest, ATapOnAPointMovesThePlayerShowsItsTextAndTheQuestAnswers) {
    EnterQuietly("Bedroom");
    Tap("Lamp");

    // Tap has already stepped the frame that delivers it, so the player is no longer at the
    // Default start point (100, 100) but at LampSpot (320, 200).
    EXPECT_EQ(Position("Player"), Position("LampSpot"));
    EXPECT_TRUE(FacingLeft());
    // The text first, then the trigger, which the quest manager answers with the lamp's dialogue.
    EXPECT_THAT(Raises(),
                ElementsAre("text A warm lamp.", "trigger interactWith_lamp", "dialogue Lamp|lampTalk"));
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "interactWith_lamp"));
}

TEST_F(RoomControllerTest, APointWithoutLocationOrTextOnlySendsItsTrigger) {
    EnterQuietly("Bedroom");
    const host::Vector3 start = Position("Player");
    // The window is authored with no location, no characterFacing and no entry in
    // InteractableStrings, so position and facing stay as the room's start left them.
    Tap("Window");

    EXPECT_EQ(Position("Player"), start);
    EXPECT_TRUE(FacingRight());
    // No item expects the window, so the catch-all answers.
    EXPECT_THAT(Raises(), ElementsAre("trigger interactWith_window", "dialogue Lamp|idle"));
}

TEST_F(RoomControllerTest, TapsBeforeTheRoomUncoversAreCaughtByTheScreenBlocker) {
    // Load stops after the first frame, with SceneFaderBlocker still over the screen. Tap adds one
    // more, before an enter trigger is due in the fourth, so the empty journal speaks for the tap
    // alone.
    Load("Bedroom");
    ChannelLog().clear();
    Tap("Lamp");
    EXPECT_THAT(Raises(), IsEmpty());
}

TEST_F(RoomControllerTest, PreventAndAllowAreCountedAndTheFlagsFollowAtTheNextFrame) {
    EnterQuietly("Bedroom");
    RoomController* room = Controller();
    EXPECT_FALSE(BlockerOn());

    // The counter goes 1, 2, 1. It changes at once, while canInteractWithRoom still holds the old
    // answer until a frame is stepped.
    Raise("PreventInteraction");
    Raise("PreventInteraction");
    Raise("AllowInteraction");
    EXPECT_EQ(room->currentNumberOfPreventInteractionEventsReceived, 1);
    EXPECT_TRUE(room->canInteractWithRoom);
    Step();
    EXPECT_FALSE(room->canInteractWithRoom);
    EXPECT_TRUE(BlockerOn());

    Raise("AllowInteraction");
    Step();
    EXPECT_TRUE(room->canInteractWithRoom);
    EXPECT_FALSE(BlockerOn());

    // A surplus allow is absorbed: one prevent blocks again.
    Raise("AllowInteraction");
    // The counter stops at 0. Were it to fall to -1, the next prevent would only bring it back to
    // 0 and the room would stay open.
    EXPECT_EQ(room->currentNumberOfPreventInteractionEventsReceived, 0);
    Raise("PreventInteraction");
    Step();
    EXPECT_FALSE(room->canInteractWithRoom);

    // The leaving counter is separate and follows the same rule: 1, 0, then still 0, so the last
    // prevent makes it 1 and blocks the door.
    Raise("PreventLeaving");
    Raise("AllowLeaving");
    Raise("AllowLeaving");
    EXPECT_EQ(room->currentNumberOfPreventLeavingRoomEventsReceived, 0);
    Raise("PreventLeaving");
    Step();
    EXPECT_FALSE(room->canLeaveRoom);
}

TEST_F(RoomControllerTest, WhileInteractionIsPreventedTapsOnPointsDoorsAndTheCatDoNothing) {
    EnterQuietly("Bedroom");
    const host::Vector3 start = Position("Player");
    Raise("PreventInteraction");
    Step();

    Tap("Lamp");
    Tap("KitchenDoor");
    Tap("Cat");
    // Past the blocker, the controller itself refuses too.
    RoomController* room = Controller();
    // Calling the controller directly goes round the collider that catches the taps, so this tests
    // the controller's own check of its flag.
    room->InteractedWithPointOfInterest(*Find<PointOfInterest>("Lamp"));
    room->InteractedWithDoor(*Find<Door>("KitchenDoor"));
    // Thirteen frames would be enough for a change to the kitchen to finish, so the scene check
    // below does not pass merely by being early.
    Step(kChangeFrames);

    EXPECT_THAT(Raises(), IsEmpty());
    EXPECT_EQ(Position("Player"), start);
    EXPECT_EQ(ActiveSceneName(), "Bedroom");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("_questManager")));

    Raise("AllowInteraction");
    // The flag needs this frame to follow the counter; a tap delivered before it would still meet
    // a closed room.
    Step();
    Tap("Lamp");
    EXPECT_THAT(RaisesOf("trigger"), ElementsAre("interactWith_lamp"));
}

TEST_F(RoomControllerTest, ADoorWhileLeavingIsPreventedOnlySendsItsTrigger) {
    Enter("Kitchen");
    Raise("PreventLeaving");
    Step();
    ChannelLog().clear();
    log.Clear();

    Tap("LivingRoomDoor");
    Step(kChangeFrames);
    // The trigger is built from the objectID frontDoor, not from the object's name LivingRoomDoor.
    // Filtering by tag leaves out any dialogue the catch-all quest item sends in answer.
    EXPECT_EQ(RaisesOf("trigger"), Strings{"interactWith_frontDoor"});
    EXPECT_FALSE(log.Contains(host::LogLevel::Info, "interactWith_frontDoor"));
    EXPECT_EQ(ActiveSceneName(), "Kitchen");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("_questManager")));
}

TEST_F(RoomControllerTest, ADoorSavesThenRecordsTheRoomLeftAndChangesSceneWithoutATrigger) {
    // Has to be set before the load, because the room places the player by it, and the save
    // checked below must still hold this value.
    Game()->lastRoomEntered = "Bedroom";
    EnterQuietly("Kitchen");
    Tap("LivingRoomDoor");

    EXPECT_THAT(RaisesOf("trigger"), IsEmpty());
    EXPECT_EQ(Game()->lastRoomEntered, "Kitchen");
    // 50 and 51 are the instanceIDs that WriteAssets gives the quests Lamp and Intro, so changing
    // them there changes these names.
    for (const char* suffix : {"_questManager", "_50", "_51", "_gameData", "_objectStates"})
        EXPECT_TRUE(std::filesystem::exists(SaveFile(suffix))) << suffix;
    // The save holds the room before this change: a continued game starts in the kitchen, at the
    // bedroom's entrance.
    auto saved = host::ParseJson(*host::Files::ReadAll(SaveFile("_gameData")));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["currentRoom"], "Kitchen");
    EXPECT_EQ((*saved)["lastRoomEntered"], "Bedroom");

    // The count starts after the frame Tap itself stepped.
    EXPECT_EQ(StepUntil([&] { return ActiveSceneName() == "LivingRoom"; }), kChangeFrames);
}

// An object state may hide a door before the controller's first frame (scene order decides);
// shown again later, the door still leaves.
TEST_F(RoomControllerTest, ADoorHiddenWhenTheRoomStartsLeavesOnceShown) {
    host::Json kitchen = RoomScene(roomtest::KitchenLayout());
    for (host::Json& object : kitchen["objects"])
        if (object["name"] == "LivingRoomDoor") object["active"] = false;
    // Replaces the kitchen the fixture's constructor wrote, so it must come before the scene is
    // loaded.
    WriteScene("Kitchen", kitchen);
    EnterQuietly("Kitchen");
    // Active() takes whatever FindObject returns to be active, so the hidden door is reached
    // through the scene's roots instead.
    for (const auto& root : engine.ActiveScene().roots())
        if (root->name() == "LivingRoomDoor") root->SetActive(true);

    Tap("LivingRoomDoor");

    EXPECT_EQ(StepUntil([&] { return ActiveSceneName() == "LivingRoom"; }), kChangeFrames);
}

TEST_F(RoomControllerTest, EnteringTheKitchenFromTheLivingRoom) {
    EnterQuietly("LivingRoom");
    Tap("KitchenDoor");
    ASSERT_EQ(StepUntil([&] { return ActiveSceneName() == "Kitchen"; }), kChangeFrames);

    EXPECT_EQ(Game()->currentRoom, "Kitchen");
    EXPECT_EQ(Game()->lastRoomEntered, "LivingRoom");
    EXPECT_EQ(Position("Player"), Position("StartFromLivingRoom"));
    EXPECT_TRUE(FacingRight());
    // "enterKitchen" 0.25 s after the kitchen's first frame: its fourth frame after.
    Step(kEnterFrames - 1);
    // The living room's door sent no trigger and its enter trigger was cleared, so one found here
    // would be the kitchen's, come too soon.
    EXPECT_THAT(RaisesOf("trigger"), IsEmpty());
    Step();
    EXPECT_THAT(RaisesOf("trigger"), ElementsAre("enterKitchen"));
}

// The name becomes part of the test's name, so it must be unique and alphanumeric. startPoint is
// the scene object whose position the player must take.
struct PlacementCase {
    const char* name;
    const char* lastRoomEntered;
    bool emptyStartPoint;  // the room also has a start point with an empty connectingRoom
    const char* startPoint;
};

class RoomPlacementTest : public RoomControllerTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RoomPlacementTest, PlacesThePlayerAtTheEntranceFromTheRoomLeft) {
    const PlacementCase& c = GetParam();
    RoomLayout layout = BedroomLayout();
    if (c.emptyStartPoint) layout.startPoints.push_back({"", 800});
    WriteScene("Bedroom", RoomScene(layout));
    Game()->lastRoomEntered = c.lastRoomEntered;

    // One frame is enough: the player is placed in the room's first frame, while the scene is
    // still covered.
    Load("Bedroom");
    EXPECT_EQ(Position("Player"), Position(c.startPoint));
    EXPECT_TRUE(FacingRight());
    // The scene file wires no start points to the controller, so it must have collected them
    // itself, the extra one included.
    EXPECT_EQ(Controller()->roomStartPoints.size(), layout.startPoints.size());
}

// The bedroom has start points for Default and Kitchen, so arriving from LivingRoom falls back to
// Default.
INSTANTIATE_TEST_SUITE_P(
    StartPoints, RoomPlacementTest,
    ::testing::Values(PlacementCase{"NewGame", "", false, "StartFromDefault"},
                      PlacementCase{"FromTheKitchen", "Kitchen", false, "StartFromKitchen"},
                      PlacementCase{"FromNowhereHere", "LivingRoom", false, "StartFromDefault"},
                      PlacementCase{"EmptyConnectingRoomMatchesANewGame", "", true, "StartFrom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomControllerTest, CountsMinigamesForItsRoomAndSetsTheQuizFlags) {
    EnterQuietly("Kitchen");
    Raise("MinigameCompleted");
    EXPECT_EQ(Quests()->minigamesCompleted_Kitchen, 1);
    EXPECT_EQ(Quests()->minigamesCompleted_Bedroom, 0);

    // The two flags are independent: failing after a pass sets quizFailed and leaves quizPassed
    // standing.
    Controller()->QuizFinished(true);
    Controller()->QuizFinished(false);
    EXPECT_TRUE(Quests()->HasFlag("quizPassed"));
    EXPECT_TRUE(Quests()->HasFlag("quizFailed"));
}

TEST_F(RoomControllerTest, TheEnvironmentFaderSendsFadeCompletedOnceItsTweenHasRun) {
    EnterQuietly("Bedroom");
    host::SceneObject* environment = engine.FindObject("Environment");
    host::SendMessage(*environment, "FadeOut");
    // The deferred call sums the frames' 0.0625 s from the frame after the call: 0.5 s is reached
    // in the eighth, and the call runs in the ninth.
    Step(8);
    // The tween is already at its end here, 8 × 0.0625 = 0.5 s, yet the trigger is still to come.
    EXPECT_THAT(RaisesOf("trigger"), IsEmpty());
    EXPECT_EQ(environment->GetComponent<host::CanvasGroup>()->alpha, 0);
    Step();
    EXPECT_THAT(RaisesOf("trigger"), ElementsAre("fadeCompleted"));

    host::SendMessage(*environment, "FadeIn");
    Step(9);
    EXPECT_EQ(environment->GetComponent<host::CanvasGroup>()->alpha, 1);
    // The journal was not cleared in between, so the first entry is the fade-out's and the second
    // the fade-in's.
    EXPECT_THAT(RaisesOf("trigger"), ElementsAre("fadeCompleted", "fadeCompleted"));
}

TEST_F(RoomControllerTest, ARoomWithoutPlayerOrClickBlockerSaysSoAndStillRuns) {
    host::Json scene = RoomScene(BedroomLayout());
    host::Json kept = host::Json::array();
    for (const host::Json& object : scene["objects"])
        if (object["name"] != "Player" && object["name"] != "ClickBlocker") kept.push_back(object);
    scene["objects"] = kept;
    WriteScene("Bedroom", scene);

    // Enter rather than EnterQuietly, because the warnings checked next are written during the
    // room's start and a cleared log would lose them.
    Enter("Bedroom");
    EXPECT_TRUE(
        log.Contains(host::LogLevel::Warning, "RoomController: no PlayerObject in the room: Bedroom"));
    EXPECT_TRUE(log.Contains(
        host::LogLevel::Warning,
        "RoomController: no EnvironmentClickBlocker in the room, taps are not blocked: Bedroom"));
    ChannelLog().clear();
    Tap("Lamp");
    // The lamp still has its location, so this also shows that having no player to move does not
    // hold back the trigger.
    EXPECT_THAT(RaisesOf("trigger"), ElementsAre("interactWith_lamp"));
}

}  // namespace
