/*
 * Drives the quest panel and the quest popup through a real quest manager and checks what a player
 * would see. The fixture writes the assets, then LoadHud builds a scene in which buttons call the
 * panel and popup directly, while raises on the quest channels reach them through listeners. What
 * the two raise in turn lands in the journal, which tests compare along with labels, alpha and the
 * notification mark. Assets load once per test, so the quest manager keeps its state when a scene
 * is loaded again, while the scene's objects start afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/ui/graphic.h"
#include "presentation/quest_panel.h"
#include "presentation_world.h"
#include "story/game_events.h"
#include "story/quest_manager.h"

using presentationtest::Call;
using presentationtest::Listener;
using presentationtest::Strings;

namespace {

// The quest panel and the quest popup fed by the real quest manager, whose opening quest starts on
// the scene's first frame.
class QuestDisplayTest : public presentationtest::PresentationWorld {
  protected:
    // These files must exist before the first LoadHud, because the asset folder is read only once
    // per test. The ids 50 to 54 stay clear of 21 to 33, which the base class uses.
    QuestDisplayTest() {
        WriteAsset("StringGameEvent", "Objective", 50);
        WriteAsset("StringGameEvent", "Details", 51);
        WriteAsset("StringGameEvent", "QuestStarted", 52);
        WriteAsset("StringGameEvent", "QuestEnded", 53);
        WriteAsset("Quest", "Intro", 54, R"({"questName": "Intro", "questObjective": "Get up", "questItems": [
            {"questName": "Intro", "id": "bed", "startTrigger": "interactWith_bed", "objective": "Find your shoes"}]})");
        // Objective and Details end at the panel's labels, QuestStarted and QuestEnded at the
        // popup. The call also rewrites the game data so that it points at this manager.
        WriteQuestManager(R"({"quests": [{"quest": {"asset": "Intro"}}],
            "setQuestObjectiveEvent": {"asset": "Objective"}, "setObjectiveDetailsEvent": {"asset": "Details"},
            "questStartedEvent": {"asset": "QuestStarted"}, "questEndedEvent": {"asset": "QuestEnded"}})");
    }

    // The scene name matters to the progress label, which picks its room by it. A second call with
    // the same name does not use the JSON built here but restarts the scene already written. The
    // journals come last so that a raise is logged ahead of the raises it causes.
    void LoadHud(std::string_view scene = "Hud") {
        LoadScene(scene,
                  presentationtest::QuestEvents() + R"(,
            {"name": "UI", "components": [{"type": "Canvas"}], "children": [
                {"name": "QuestPanel", "components": [
                    {"type": "CanvasGroup", "fields": {"alpha": 0}},
                    {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
                    {"type": "QuestPanel", "fields": {
                        "questManager": {"asset": "QuestManager"},
                        "tween": {"object": "UI/QuestPanel", "component": "TweenAlpha"},
                        "notificationIcon": {"object": "UI/QuestButton/NotificationIcon"},
                        "tutorialTextObject": {"object": "UI/QuestButton/TutorialText"},
                        "questObjectiveLabel": {"object": "UI/QuestPanel/Objective", "component": "Text"},
                        "objectiveDetailsLabel": {"object": "UI/QuestPanel/Details", "component": "Text"},
                        "progressLabel": {"object": "UI/QuestPanel/Progress", "component": "Text"},
                        "questTriggerEvent": {"asset": "QuestTrigger"},
                        "preventInteractionEvent": {"asset": "PreventInteraction"},
                        "allowInteractionEvent": {"asset": "AllowInteraction"}}}],
                 "children": [
                    {"name": "Objective", "components": [{"type": "Text"}]},
                    {"name": "Details", "components": [{"type": "Text"}]},
                    {"name": "Progress", "components": [{"type": "Text"}]},
                    {"name": "CloseButton", "components": [
                        {"type": "RectTransform", "fields": {"anchoredPosition": [300, 200], "sizeDelta": [50, 50]}},
                        {"type": "Image"},
                        {"type": "Button", "fields": {"onClick": [)" +
                      Call("UI/QuestPanel", "QuestPanel", "Hide") + R"(]}}]}]},
                {"name": "QuestButton", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [-500, 300], "sizeDelta": [80, 80]}},
                    {"type": "Image"},
                    {"type": "Button", "fields": {"onClick": [)" +
                      Call("UI/QuestPanel", "QuestPanel", "Show") + R"(]}}],
                 "children": [{"name": "NotificationIcon", "active": false}, {"name": "TutorialText"}]},
                {"name": "Popup", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [400, 100]}},
                    {"type": "CanvasGroup", "fields": {"alpha": 0}},
                    {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
                    {"type": "Image"},
                    {"type": "Button", "fields": {"onClick": [)" +
                      Call("UI/Popup", "QuestStartedPopup", "Tapped") + R"(]}},
                    {"type": "QuestStartedPopup", "fields": {
                        "label": {"object": "UI/Popup/Label", "component": "Text"},
                        "questTriggerEvent": {"asset": "QuestTrigger"},
                        "tween": {"object": "UI/Popup", "component": "TweenAlpha"},
                        "preventInteractionEvent": {"asset": "PreventInteraction"},
                        "allowInteractionEvent": {"asset": "AllowInteraction"}}}],
                 "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]}]},
            )" +
                      Listener("Objective", "stringResponse",
                               "[" + Call("UI/QuestPanel", "QuestPanel", "SetQuestObjective") + "]") +
                      ",\n" +
                      Listener("Details", "stringResponse",
                               "[" + Call("UI/QuestPanel", "QuestPanel", "SetObjectiveDetails") + "]") +
                      ",\n" + PopupListener("QuestStarted") + ",\n" + PopupListener("QuestEnded") + ",\n" +
                      presentationtest::PanelJournals());
    }

    // SetText is listed ahead of Show, so one raise both labels the popup and opens it.
    static std::string PopupListener(std::string_view channel) {
        return Listener(channel, "stringResponse",
                        "[" + Call("UI/Popup", "QuestStartedPopup", "SetText") + ", " +
                            Call("UI/Popup", "QuestStartedPopup", "Show") + "]");
    }

    // Needs a loaded scene, since the asset lookup is dereferenced unchecked. Listeners run inside
    // the call, so a test can check labels and the mark without stepping a frame.
    void Raise(std::string_view channel, const std::string& payload) {
        host::AssetRegistry::Instance().Find<StringGameEvent>(channel)->Raise(payload);
    }
    // The same live asset the scene refers to, so values a test writes here are what the panel
    // reads.
    QuestManager& Manager() const {
        return *host::AssetRegistry::Instance().Find<QuestManager>("QuestManager");
    }
    // The path must lead to an active object with a Text, as the result of Get is not checked.
    std::string Text(std::string_view path) const { return Get<host::Text>(path)->text; }
    // Looks the icon up through its parent because it starts inactive, where a plain Find would
    // miss it.
    bool Mark() const { return Visible("UI/QuestButton", "NotificationIcon"); }
};

// No trigger is needed here: loading the scene starts the opening quest, which fills the popup and
// the objective label.
TEST_F(QuestDisplayTest, TheOpeningQuestIsAnnouncedAndItsObjectiveLightsTheMark) {
    LoadHud();
    Settle();

    // The one "prevent" comes from the popup opening; a new objective lights the mark without
    // holding up the room.
    EXPECT_EQ(TakeJournal(), Strings{"prevent"});
    EXPECT_EQ(Text("UI/Popup/Label"), "Intro");
    // Exactly 1 is a fair check because the fade takes 0.2 s and Settle runs 20 frames of 0.05 s,
    // a full second.
    EXPECT_EQ(Alpha("UI/Popup"), 1);
    EXPECT_EQ(Text("UI/QuestPanel/Objective"), "Get up");
    EXPECT_TRUE(Mark());

    TapAndSettle("UI/Popup");
    EXPECT_EQ(TakeJournal(), (Strings{"trigger questPopupDismissed", "allow"}));
    EXPECT_EQ(Alpha("UI/Popup"), 0);

    // Raised straight on the channel, so the popup is tested without the manager having to finish
    // the quest.
    Raise("QuestEnded", "Intro");
    Settle();
    EXPECT_EQ(TakeJournal(), Strings{"prevent"});
    EXPECT_EQ(Alpha("UI/Popup"), 1);
}

TEST_F(QuestDisplayTest, OpeningThePanelPutsTheMarkOutForGoodAndClosingItLetsTheRoomGo) {
    LoadHud();
    Settle();
    // Starts the quest item "bed", whose objective the manager sends out on Details.
    Raise("QuestTrigger", "interactWith_bed");
    EXPECT_EQ(Text("UI/QuestPanel/Details"), "Find your shoes");
    // Drops the popup's "prevent" from the start and the bed trigger just raised, leaving only
    // what the panel does next.
    journal.clear();

    TapAndSettle("UI/QuestButton");
    EXPECT_EQ(TakeJournal(), (Strings{"trigger openedQuestPanel", "prevent"}));
    EXPECT_FALSE(Mark());
    EXPECT_FALSE(Visible("UI/QuestButton", "TutorialText"));
    EXPECT_EQ(Alpha("UI/QuestPanel"), 1);
    // Opening the panel also clears the flag in the quest manager, which outlives the scene. That
    // is why the mark is still out after the reload below.
    EXPECT_FALSE(Manager().newQuestInfoAvailable);

    TapAndSettle("UI/QuestPanel/CloseButton");
    EXPECT_EQ(TakeJournal(), (Strings{"trigger closedQuestPanel", "allow"}));
    EXPECT_EQ(Alpha("UI/QuestPanel"), 0);

    // The next scene rebuilds the panel from the quest manager.
    LoadHud();
    EXPECT_FALSE(Mark());
    EXPECT_EQ(Text("UI/QuestPanel/Objective"), "Get up");
    EXPECT_EQ(Text("UI/QuestPanel/Details"), "Find your shoes");

    Get<QuestPanel>("UI/QuestPanel")->EnableTutorialText();
    EXPECT_TRUE(Visible("UI/QuestButton", "TutorialText"));
}

// Opening the panel puts the mark out but does not make a text count as new again. Within one
// scene, a second "Get dressed" leaves the mark dark even after the panel was opened, while "Brush
// your teeth" lights it.
TEST_F(QuestDisplayTest, TheSameTextLightsTheMarkOncePerSceneUnlessThePanelWasOpenedBetween) {
    struct Case {
        std::string channel;
        std::string label;
    };
    const Case cases[] = {{"Objective", "UI/QuestPanel/Objective"}, {"Details", "UI/QuestPanel/Details"}};
    LoadHud();
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // Opening the panel first uses up any pending news, from the opening quest or from the
        // previous case, so that the reloaded scene starts with the mark out.
        TapAndSettle("UI/QuestButton");
        TapAndSettle("UI/QuestPanel/CloseButton");
        LoadHud();
        ASSERT_FALSE(Mark());

        // A new scene has shown nothing yet, so even the text already on the label lights it.
        Raise(c.channel, Text(c.label));
        EXPECT_TRUE(Mark());

        // The mark is already lit here, so this raise only makes "Get dressed" the latest text
        // before the panel is opened.
        Raise(c.channel, "Get dressed");
        TapAndSettle("UI/QuestButton");
        Raise(c.channel, "Get dressed");
        EXPECT_FALSE(Mark());
        EXPECT_EQ(Text(c.label), "Get dressed");

        // The panel is still open at this point, which does not keep a different text from
        // lighting the mark.
        Raise(c.channel, "Brush your teeth");
        EXPECT_TRUE(Mark());
        EXPECT_EQ(Text(c.label), "Brush your teeth");
        TapAndSettle("UI/QuestPanel/CloseButton");
    }
}

// One row of the progress test: the suffix of the test's name, the scene to load, the fixes done
// in the kitchen and the whole label expected.
struct ProgressCase {
    const char* name;
    const char* scene;
    int kitchenFixes;
    const char* progress;
};

// Each row runs as a test of its own with a fresh fixture, so counts set for one row do not reach
// the next.
class QuestProgressTest : public QuestDisplayTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(QuestProgressTest, ThePanelCountsTheRoomsFixesTowardTheHunt) {
    const ProgressCase& c = GetParam();
    LoadHud(c.scene);
    // The bedroom count is fixed at 1 so that the two rooms can be told apart: with 5 kitchen
    // fixes, the Bedroom scene must still show 1 of 3. Both counts are set after loading, when the
    // manager can be found, and before the tap that opens the panel.
    Manager().minigamesCompleted_Bedroom = 1;
    Manager().minigamesCompleted_Kitchen = c.kitchenFixes;
    // No row expects "stale", so a panel that left the label untouched would fail.
    Get<host::Text>("UI/QuestPanel/Progress")->SetText("stale");
    TapAndSettle("UI/QuestButton");
    EXPECT_EQ(Text("UI/QuestPanel/Progress"), c.progress);
}

// The count shown stops at the number needed: 5 kitchen fixes read as 3 of 3, with "all done"
// added. Row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Rooms, QuestProgressTest,
    ::testing::Values(ProgressCase{"NoneYet", "Kitchen", 0, "Fixes in this room: 0 of 3"},
                      ProgressCase{"Two", "Kitchen", 2, "Fixes in this room: 2 of 3"},
                      ProgressCase{"MoreThanNeeded", "Kitchen", 5, "Fixes in this room: 3 of 3, all done"},
                      ProgressCase{"AnotherRoom", "Bedroom", 5, "Fixes in this room: 1 of 3"},
                      ProgressCase{"NotARoom", "Hud", 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The button calls Show and is no toggle. A second tap on an open panel raises the trigger and
// "prevent" again, and no "allow" comes between them.
TEST_F(QuestDisplayTest, ShowingThePanelTwiceRaisesPreventTwice) {
    LoadHud();
    Settle();
    journal.clear();

    TapAndSettle("UI/QuestButton");
    TapAndSettle("UI/QuestButton");

    EXPECT_EQ(journal,
              (Strings{"trigger openedQuestPanel", "prevent", "trigger openedQuestPanel", "prevent"}));
}

}  // namespace
