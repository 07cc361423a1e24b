/*
 * Follows taps through a whole room, from a lamp by way of the room controller, the quest manager
 * and the text box back to the room's click blocker. The fixture writes a short quest and its
 * dialogues, and LoadBedroom wires the real components together through the event channels. The
 * tests then tap, let everything settle and compare the journal, whose order shows which raise
 * happened inside which. An "allow" has to balance each "prevent" before the room answers again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/ui/graphic.h"
#include "presentation/text_display_panel.h"
#include "presentation_world.h"
#include "rooms/room_controller.h"
#include "story/quest_manager.h"

using presentationtest::Call;
using presentationtest::Listener;
using presentationtest::Strings;

namespace {

// A room with one lamp and the story's real quest manager behind it: a tap on the lamp shows its
// text, sends its trigger, and the quest answers with a dialogue, then with a second one once the
// first is completed.
class RoadOfOneTapTest : public presentationtest::PresentationWorld {
  protected:
    // The id "lamp" ties the pieces together: it names the dialogue, the key of the room text and
    // the object whose tap sends interactWith_lamp.
    RoadOfOneTapTest() {
        WriteDialogues("intro", "Intro", R"([
            {"id": "lamp", "lines": ["An old lamp.", "It still works."]},
            {"id": "lampAfter", "lines": ["Maybe read a book."]}])");
        WriteAsset("RoomData", "BedroomData", 40, R"({"roomName": "Bedroom"})");
        WriteAsset("ScriptableDictionary", "BedroomTexts", 41,
                   R"({"_dict": {"_keys": ["lamp"], "_values": ["A lamp."]}})");
        // The items form a chain through their flags. Finishing lookAtLamp sets
        // lookAtLampCompleted, which afterLamp requires, and "done" in turn requires
        // afterLampCompleted. So one dialogueCompleted moves the quest on by a single step,
        // although two items wait for that trigger.
        WriteAsset("Quest", "Intro", 42, R"({"questName": "Intro", "questItems": [
            {"questName": "Intro", "id": "lookAtLamp", "startTrigger": "interactWith_lamp", "actions": [{"action": 0, "data": "lamp"}]},
            {"questName": "Intro", "id": "afterLamp", "startTrigger": "dialogueCompleted", "requiredFlagsToStart": ["lookAtLampCompleted"],
             "actions": [{"action": 0, "data": "lampAfter"}]},
            {"questName": "Intro", "id": "done", "startTrigger": "dialogueCompleted", "requiredFlagsToStart": ["afterLampCompleted"],
             "actions": [{"action": 3, "data": "sawLamp"}]}]})");
        WriteQuestManager(R"({"quests": [{"quest": {"asset": "Intro"}}],
            "showQuestDialogueEvent": {"asset": "ShowDialogue"}, "showQuestImageEvent": {"asset": "ShowImage"}})");
    }

    // The blocker's collider starts disabled, so the lamp can be tapped until a "prevent" reaches
    // the room. The room hears both interaction channels through the listeners near the end, and
    // the journals stay last so that causes are logged ahead of effects.
    void LoadBedroom() {
        using namespace presentationtest;
        LoadScene(
            "Bedroom",
            UiManager("0.1") + ",\n" + Player(R"(, {"type": "PlayerObject"})") + R"(,
            {"name": "Room", "components": [{"type": "RoomController", "fields": {
                "roomData": {"asset": "BedroomData"}, "gameData": {"asset": "GameData"},
                "interactableStringsDict": {"asset": "BedroomTexts"}, "questManager": {"asset": "QuestManager"},
                "questTriggerEvent": {"asset": "QuestTrigger"}, "showTextBoxEvent": {"asset": "ShowText"}}}]},
            )" + QuestEvents() +
                R"(,
            {"name": "ClickBlocker", "position": [640, 360, -1], "components": [
                {"type": "Collider", "enabled": false, "fields": {"size": [1280, 720]}},
                {"type": "EnvironmentClickBlocker", "fields": {"boxCollider": {"object": "ClickBlocker"}}}]},
            {"name": "Lamp", "position": [100, 650, 0], "components": [
                {"type": "Collider", "fields": {"size": [50, 50]}},
                {"type": "PointOfInterest", "fields": {"objectID": "lamp", "location": {"object": "LampSpot"},
                    "characterFacing": "left"}}]},
            {"name": "LampSpot", "position": [150, 600, 0]},
            {"name": "Start", "position": [640, 300, 0], "components": [
                {"type": "RoomStartPoint", "fields": {"connectingRoom": "Default"}}]},
            )" + PanelUi() +
                ",\n" + PanelListeners() + ",\n" +
                Listener("PreventInteraction", "basicResponse",
                         "[" + Call("Room", "RoomController", "PreventRoomInteractionEventRecieved") + "]") +
                ",\n" +
                Listener("AllowInteraction", "basicResponse",
                         "[" + Call("Room", "RoomController", "AllowRoomInteractionEventRecieved") + "]") +
                ",\n" + PanelJournals());
    }

    std::string Label() const { return Get<host::Text>("UI/TextPanel/Label")->text; }
    RoomController& Room() const { return *Get<RoomController>("Room"); }
    TextDisplayPanel& Box() const { return *Get<TextDisplayPanel>("UI/TextPanel"); }
    // True only if the room refuses interaction and the blocker's collider is on. False therefore
    // means that at least one of the two has let go.
    bool Blocked() const {
        return !Room().canInteractWithRoom && Get<host::Collider>("ClickBlocker")->enabled();
    }
    // Refers to the manager's own list, so it shows flags added later, and begin and end taken
    // from two calls match.
    const std::vector<std::string>& Flags() const {
        return host::AssetRegistry::Instance().Find<QuestManager>("QuestManager")->questFlags;
    }
};

TEST_F(RoadOfOneTapTest, ATapOnALampRunsItsDialoguesAndTheRoomIsBlockedUntilTheyAreRead) {
    LoadBedroom();
    Settle();
    EXPECT_EQ(TakeJournal(), Strings{"trigger enterBedroom"});

    TapAndSettle("Lamp");
    // The lamp's own text opens the box and raises "prevent" before the trigger goes out. The
    // dialogue that answers takes over the open box, so no second "prevent" follows.
    EXPECT_EQ(TakeJournal(), (Strings{"prevent", "trigger interactWith_lamp"}));
    // The player ends up at the lamp's location object, LampSpot, and not at the lamp itself.
    EXPECT_EQ(Find("Player")->transform().position(), Find("LampSpot")->transform().position());
    EXPECT_EQ(Label(), "An old lamp.");
    EXPECT_TRUE(Box().open);
    EXPECT_TRUE(Blocked());

    // The click blocker catches a second tap on the lamp.
    TapAndSettle("Lamp");
    EXPECT_TRUE(journal.empty());

    TapAndSettle("UI/TextPanel");
    EXPECT_EQ(TakeJournal(), Strings{"trigger dialogClick"});
    EXPECT_EQ(Label(), "It still works.");

    // Completing the first dialogue starts the next one, which keeps the box.
    TapAndSettle("UI/TextPanel");
    // The second dialogue starts while dialogueCompleted is being handled, so its "prevent" falls
    // between that trigger and "closed". The room's count goes from 1 to 0 and back to 1, which
    // keeps it blocked, and "closed" is raised although the box stays up.
    EXPECT_EQ(TakeJournal(),
              (Strings{"allow", "trigger dialogClick", "trigger dialogueCompleted", "prevent", "closed"}));
    EXPECT_EQ(Label(), "Maybe read a book.");
    EXPECT_TRUE(Box().open);
    EXPECT_EQ(Alpha("UI/TextPanel"), 1);
    EXPECT_TRUE(Blocked());

    TapAndSettle("UI/TextPanel");
    EXPECT_EQ(TakeJournal(),
              (Strings{"allow", "trigger dialogClick", "trigger dialogueCompleted", "closed"}));
    EXPECT_FALSE(Box().open);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Room().currentNumberOfPreventInteractionEventsReceived, 0);
    // The flag comes from the last item of the chain, which shows no dialogue, so this time the
    // box could close.
    EXPECT_NE(std::find(Flags().begin(), Flags().end(), "sawLamp"), Flags().end());

    // The room answers taps again; the quest has nothing more to say about the lamp.
    TapAndSettle("Lamp");
    EXPECT_EQ(TakeJournal(), (Strings{"prevent", "trigger interactWith_lamp"}));
    // The journal matches that of the first lamp tap, so only the label tells that the room's own
    // text stayed.
    EXPECT_EQ(Label(), "A lamp.");
}

TEST_F(RoadOfOneTapTest, ADialogueStartedByATapsOwnClickIsShownFromItsFirstLine) {
    // Replaces the fixture's quest under the same name and id. This must come before LoadBedroom,
    // which reads the asset folder.
    WriteAsset("Quest", "Intro", 42, R"({"questName": "Intro", "questItems": [
        {"questName": "Intro", "id": "lookAtLamp", "startTrigger": "interactWith_lamp",
         "actions": [{"action": 0, "data": "lamp"}]},
        {"questName": "Intro", "id": "interrupt", "startTrigger": "dialogClick",
         "requiredFlagsToStart": ["lookAtLampCompleted"], "actions": [{"action": 0, "data": "lampAfter"}]}]})");
    LoadBedroom();
    Settle();
    TapAndSettle("Lamp");
    journal.clear();

    TapAndSettle("UI/TextPanel");
    // The tap's trigger swaps in lampAfter, which has a single line. Had the same tap also
    // advanced it, the dialogue would have ended at once and the journal would hold
    // dialogueCompleted too.
    EXPECT_EQ(TakeJournal(), Strings{"trigger dialogClick"});
    EXPECT_EQ(Label(), "Maybe read a book.");
    EXPECT_TRUE(Box().open);

    TapAndSettle("UI/TextPanel");
    // This click sends dialogClick again, but the interrupting item has already run and does not
    // restart its dialogue. The single "allow" balances the one "prevent" from the lamp tap.
    EXPECT_EQ(TakeJournal(),
              (Strings{"allow", "trigger dialogClick", "trigger dialogueCompleted", "closed"}));
    EXPECT_FALSE(Blocked());
}

}  // namespace
