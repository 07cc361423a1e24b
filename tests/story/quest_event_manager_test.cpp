/*
 * Exercises the scene component that drives the quest manager: it starts the opening quest on its
 * first frame, restarts the whole story, and hands incoming triggers to the quests. The fixture
 * supplies two quests, and each test attaches the component, steps the engine so that its first
 * frame runs, and then reads the discovered quests, flags, object states or journal. The last test
 * leaves out the component's references and expects errors in the log instead of effects.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/scene_object.h"
#include "story/game_event_listener.h"
#include "story/game_events.h"
#include "story/quest_event_manager.h"
#include "story/quest_manager_fixture.h"
#include "story/quest_trigger_sender.h"

using host::SceneObject;
using storytest::Action;
using storytest::ActionType;
using storytest::Item;
using storytest::Repeatable;
using storytest::Strings;

namespace {

// A story: the opening quest and a side quest.
class QuestEventManagerTest : public storytest::QuestWorld {
  protected:
    QuestEventManagerTest() {
        // Starting the quest is enough to run "wake", because StartQuest offers "onReceive" by
        // itself; a made bed therefore shows that Intro really started.
        AddQuest("Intro", {Item("wake", "onReceive", {Action(ActionType::setObjectState, "bed|made")}),
                           Repeatable("knock", "knock", {Action(ActionType::showImage, "door")})});
        AddQuest("Side", {});
    }

    // A scene's quest event manager; its first frame is the next Step.
    QuestEventManager* AddEventManager() {
        auto* events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        // Both references have to be in place before the next Step, since the first frame already
        // needs them.
        events->gameData = gameData;
        events->questManager = manager;
        return events;
    }
};

TEST_F(QuestEventManagerTest, TheFirstFrameStartsTheOpeningQuestOnlyInANewGame) {
    struct Case {
        bool startedFirstGame;
        Strings discovered;
    };
    const Case cases[] = {{false, {"Intro"}}, {true, {}}};
    for (const Case& c : cases) {
        // Components from earlier cases stay in the scene, so the empty list expected in the
        // second case also shows that an old one does not start Intro again.
        manager->ResetAllQuests();
        gameData->startedFirstGame = c.startedFirstGame;
        AddEventManager();

        Step(20);

        EXPECT_EQ(Discovered(), c.discovered) << c.startedFirstGame;
        EXPECT_TRUE(gameData->startedFirstGame);
    }
}

TEST_F(QuestEventManagerTest, RestartAllQuestsResetsTheStoryAndStartsTheOpeningQuestAgain) {
    QuestEventManager* events = AddEventManager();
    Step();
    // These four lines leave one trace in each place the restart must clear: discovered quests,
    // flags, object states and the last room.
    manager->StartQuest("Side");
    manager->ProcessFlag("quizPassed");
    gameData->UpdateObjectState("lamp", "on");
    gameData->lastRoomEntered = "Kitchen";
    ASSERT_EQ(Discovered(), (Strings{"Intro", "Side"}));

    events->RestartAllQuests();

    EXPECT_EQ(Discovered(), Strings{"Intro"});
    EXPECT_EQ(manager->questFlags, Strings{"wakeCompleted"}) << "only the flag of the opening item";
    EXPECT_EQ(gameData->GetObjectState("lamp"), "default");
    // The states must be reset before Intro starts; the other way round, the reset would wipe the
    // "made" that "wake" has just written.
    EXPECT_EQ(gameData->GetObjectState("bed"), "made") << "set again by the opening item";
    EXPECT_EQ(gameData->lastRoomEntered, "");
    EXPECT_TRUE(gameData->startedFirstGame);
}

// The scene's wiring: senders raise the quest trigger channel, whose listener hands the trigger on.
TEST_F(QuestEventManagerTest, TriggersFromSendersReachTheQuestsThroughTheTriggerChannel) {
    QuestEventManager* events = AddEventManager();
    // Intro must have started before a trigger is sent, or "knock" would not be listening yet.
    Step();
    auto* channel = storytest::AddAsset<StringGameEvent>("QuestTrigger", 300);
    SceneObject* wiring = SceneObject::Create("QuestTriggerListener");
    wiring->SetActive(false);
    auto* listener = wiring->AddComponent<GameEventListener>();
    listener->gameEvent = channel;
    listener->stringResponse.Add([events](const std::string& trigger) { events->RunQuestTrigger(trigger); });
    wiring->SetActive(true);
    auto* sender = SceneObject::Create("Door")->AddComponent<QuestTriggerSender>();
    sender->questTriggerEvent = channel;
    sender->trigger = "knock";
    journal.clear();

    sender->Trigger();
    sender->TriggerWithNewTrigger("knock");
    // No item expects "ring", so three sends leave only two journal entries.
    sender->TriggerWithNewTrigger("ring");

    EXPECT_EQ(journal, (Strings{"image door", "image door"}));
}

}  // namespace

namespace {

TEST_F(QuestEventManagerTest, WithoutItsReferencesItLogsAndDoesNothing) {
    auto* events = SceneObject::Create("Bare")->AddComponent<QuestEventManager>();
    Step();
    events->RunQuestTrigger("knock");
    events->RestartAllQuests();
    EXPECT_TRUE(Discovered().empty());
    // One error each for the first frame, the trigger and the restart.
    EXPECT_EQ(log.Texts(host::LogLevel::Error).size(), 3u);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error,
                             "QuestEventManager without its game data or quest manager on Bare"));
}

}  // namespace
