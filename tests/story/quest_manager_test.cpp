/*
 * Pins down the behaviour of the quest manager: how quests start and complete, how triggers and
 * flags select items, what each action does, and how progress is saved, loaded and reset. Most
 * tests add a quest, start it, clear the journal of the start's own events, send a trigger and
 * compare the journal, so the order of events is checked as well as their content. Processing a
 * flag sends a trigger of its own, "flagReceived_" plus the flag, which is how one item's
 * completion can set off another. The last tests cover the limits that stop triggers from feeding
 * themselves without end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/json.h"
#include "host/serializer.h"
#include "host/settings.h"
#include "story/achievement_manager.h"
#include "story/quest_manager.h"
#include "story/quest_manager_fixture.h"

using host::LogLevel;
using storytest::Action;
using storytest::ActionType;
using storytest::Item;
using storytest::Repeatable;
using storytest::Strings;

namespace {

class QuestManagerTest : public storytest::QuestWorld {};

// The item's image lands between the start announcement and the objective, so an "onReceive" item
// has already run by the time the objective is raised.
TEST_F(QuestManagerTest, StartingAQuestAnnouncesItThenOffersOnReceiveThenSetsTheObjective) {
    Quest* intro = AddQuest("Intro", {Item("wake", "onReceive", {Action(ActionType::showImage, "bed")})});
    intro->questObjective = "Get up";

    manager->StartQuest("Intro");

    EXPECT_EQ(journal, (Strings{"started Intro", "image bed", "objective Get up"}));
    EXPECT_EQ(Discovered(), Strings{"Intro"});
    EXPECT_TRUE(manager->newQuestInfoAvailable);
    EXPECT_EQ(manager->currentQuestObjective, "Get up");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Starting Quest :Intro"));
}

// Hiding suppresses both the "started" event and the new-info mark, and an empty objective raises
// nothing, yet the quest still joins the discovered list.
TEST_F(QuestManagerTest, AHiddenQuestWithoutObjectiveStartsSilently) {
    AddQuest("Secret", {}, /*hideDiscovery=*/true);

    manager->StartQuest("Secret");

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Discovered(), Strings{"Secret"});
    EXPECT_FALSE(manager->newQuestInfoAvailable);
}

TEST_F(QuestManagerTest, StartingAQuestEvaluatesItsItemsAgainstTheFlagsSetBefore) {
    QuestItem gated = Item("gated", "go", {Action(ActionType::showImage, "gate")});
    gated.requiredFlagsToStart = {"key"};
    AddQuest("Door", {gated});
    // The flag arrives while Door is not started, so no item can react to it; StartQuest itself
    // has to look the flag up, or "go" would find "gated" still locked.
    manager->ProcessFlag("key");

    manager->StartQuest("Door");
    manager->ProcessTrigger("go");

    EXPECT_EQ(journal, (Strings{"started Door", "image gate"}));
}

TEST_F(QuestManagerTest, ATriggerNoItemExpectsChangesNothingButTheQuestPanelTriggerClearsTheMark) {
    AddQuest("Intro", {Item("wake", "dialogueCompleted", {Action(ActionType::setFlag, "awake")})});
    manager->StartQuest("Intro");
    journal.clear();
    // Set by hand so that the two checks below do not depend on what starting the quest did to the
    // mark.
    manager->newQuestInfoAvailable = true;

    manager->ProcessTrigger("closedQuestPanel");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(manager->questFlags.empty());
    EXPECT_TRUE(manager->newQuestInfoAvailable);

    manager->ProcessTrigger("openedQuestPanel");
    EXPECT_FALSE(manager->newQuestInfoAvailable);
    EXPECT_TRUE(manager->questFlags.empty());
}

TEST_F(QuestManagerTest, TheCatchAllAnswersOnlyInteractionsThatNothingExpected) {
    struct Case {
        std::string trigger;
        Strings heard;
    };
    // The catch-all is a fallback: door1 has no item of its own and gets "any", lamp has one and
    // gets only that. "dialogueCompleted" is not an interaction, so nothing answers it.
    const Case cases[] = {
        {"interactWith_door1", {"image any"}},
        {"interactWith_lamp", {"image lamp"}},
        {"dialogueCompleted", {}},
        // Sent directly, the catch-all trigger is answered once.
        {"interactWith_*", {"image any"}},
    };
    // Both items are repeatable because the cases share one started quest and "any" has to answer
    // twice.
    AddQuest("Room", {Repeatable("any", "interactWith_*", {Action(ActionType::showImage, "any")}),
                      Repeatable("lamp", "interactWith_lamp", {Action(ActionType::showImage, "lamp")})});
    manager->StartQuest("Room");
    for (const Case& c : cases) {
        journal.clear();
        manager->ProcessTrigger(c.trigger);
        EXPECT_EQ(journal, c.heard) << c.trigger;
    }
}

// Running "a1" first marks it completed and processes the flag "a1Completed". That flag sends
// "flagReceived_a1Completed", which runs "b" to its end, and only then does "a1" show its
// dialogue. Hence "image after" comes before the dialogue although "b" was triggered by "a1".
TEST_F(QuestManagerTest, AnItemIsCompletedAndItsFlagProcessedBeforeItsFirstAction) {
    AddQuest("Intro", {Item("a1", "go", {Action(ActionType::showDialogue, "wakeUp")}),
                       Item("b", "flagReceived_a1Completed", {Action(ActionType::showImage, "after")})});
    manager->StartQuest("Intro");
    journal.clear();

    manager->ProcessTrigger("go");

    EXPECT_EQ(journal, (Strings{"image after", "dialogue Intro|wakeUp"}));
    EXPECT_EQ(manager->questFlags, (Strings{"a1Completed", "bCompleted"}));
    EXPECT_TRUE(manager->quests[0]->quest->questItems[0].completed);
}

// Completion comes before the actions, so when "echo" sends "ping" from within its own run, it is
// already completed and is not selected again. The nested trigger ends at once, the image follows,
// and the second outer "ping" finds nothing to run.
TEST_F(QuestManagerTest, ANonRepeatableItemSendingItsOwnTriggerRunsOnce) {
    AddQuest("Intro",
             {Item("echo", "ping",
                   {Action(ActionType::sendTrigger, "ping"), Action(ActionType::showImage, "echo")})});
    manager->StartQuest("Intro");
    journal.clear();

    manager->ProcessTrigger("ping");
    manager->ProcessTrigger("ping");

    EXPECT_EQ(journal, Strings{"image echo"});
    EXPECT_EQ(manager->questFlags, Strings{"echoCompleted"});
}

// Items picked by one trigger run from the last authored to the first. Quest data may rely on
// this, so changing the direction changes what the player sees.
TEST_F(QuestManagerTest, TwoItemsOneTriggerSelectsBothRunLaterAuthoredFirstEachOnce) {
    AddQuest("Intro", {Item("first", "go", {Action(ActionType::showImage, "first")}),
                       Item("second", "go", {Action(ActionType::showImage, "second")})});
    manager->StartQuest("Intro");
    journal.clear();

    manager->ProcessTrigger("go");
    manager->ProcessTrigger("go");

    EXPECT_EQ(journal, (Strings{"image second", "image first"}));
}

// The selection is fixed before the first item runs. "ender" runs first as the later authored one,
// and its flag "enderCompleted" completes "ended" through the end condition; "ended" still runs,
// because completion by that route does not take it out of the selection.
TEST_F(QuestManagerTest, ASelectedItemRunsEvenIfAnEarlierItemOfTheSelectionCompletedIt) {
    QuestItem ender = Item("ender", "go", {Action(ActionType::showImage, "ender")});
    QuestItem ended = Item("ended", "go", {Action(ActionType::showImage, "ended")});
    // "ended" completes through its end flag as soon as "ender" has run.
    ended.requiredFlagsToEnd = {"enderCompleted"};
    AddQuest("Intro", {ended, ender});
    manager->StartQuest("Intro");
    journal.clear();

    manager->ProcessTrigger("go");

    EXPECT_EQ(journal, (Strings{"image ender", "image ended"}));
}

// Each entry in the discovered list offers the quest's items, so the repeatable one runs twice for
// a single "tap". The plain item is completed by its first run and shows its image once, even
// though two entries offer it.
TEST_F(QuestManagerTest, AQuestStartedTwiceOffersEachTriggerTwice) {
    AddQuest("Intro", {Repeatable("tap", "tap", {Action(ActionType::showImage, "again")}),
                       Item("once", "tap", {Action(ActionType::showImage, "once")})});
    manager->StartQuest("Intro");
    manager->StartQuest("Intro");
    journal.clear();

    manager->ProcessTrigger("tap");

    EXPECT_EQ(Discovered(), (Strings{"Intro", "Intro"}));
    EXPECT_EQ(journal, (Strings{"image once", "image again", "image again"}));
}

// Started twice and completed once: the entry left is the quest's own container, completed, as
// the save writes it; a loaded save takes the quest's container again.
TEST_F(QuestManagerTest, AStartedQuestIsItsOneContainerInBothListsAndInTheSave) {
    AddQuest("Intro", {});
    manager->StartQuest("Intro");
    manager->StartQuest("Intro");
    manager->CompleteQuest("Intro");

    ASSERT_EQ(manager->discoveredQuests.size(), 1u);
    // Compares the pointers, not the contents: a copy in the discovered list would let the
    // completed mark drift away from the quest's own container.
    EXPECT_EQ(manager->discoveredQuests[0], manager->quests[0]);
    const std::string saved = host::ToJson(manager->GetQuestManagerData());
    const std::optional<host::Json> written = host::ParseJson(saved);
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["discoveredQuests"][0]["completed"], true);

    // Clears the live progress, so that the completed mark checked at the end can only come from
    // the save.
    manager->ResetAllQuests();
    std::optional<QuestManagerData> read = host::FromJson<QuestManagerData>(saved);
    ASSERT_TRUE(read);
    manager->LoadQuestManagerData(std::move(*read));
    ASSERT_EQ(manager->discoveredQuests.size(), 1u);
    EXPECT_EQ(manager->discoveredQuests[0], manager->quests[0]);
    EXPECT_TRUE(manager->quests[0]->completed);
}

// What each action type does with its data, run as the only action of an item.
TEST_F(QuestManagerTest, EachActionReadsItsDataInItsOwnFormat) {
    struct Case {
        ActionType type;
        std::string data;
        Strings heard;
    };
    // The text after a bar is the payload for sendEvent, and anything past a second bar is
    // dropped: "ShowSign|Closed|Later" is heard as "ShowSign Closed". "CloseSign|" has an empty
    // payload, which counts as none, so a basic channel accepts it. Rows with nothing to hear
    // either have their effect checked after the loop or, for the two raw numbers, must do
    // nothing.
    const Case cases[] = {
        {ActionType::showDialogue, "wakeUp", {"dialogue Intro|wakeUp"}},
        {ActionType::showImage, "poster|left", {"image poster|left"}},
        {ActionType::sendTrigger, "ring", {"image answered"}},
        {ActionType::sendTrigger, "interactWith_nothing", {"image caught"}},
        {ActionType::setFlag, "lit", {"image lit"}},
        {ActionType::launchMinigame, "KnifeGame", {"minigame KnifeGame"}},
        {ActionType::sendEvent, "ShakeCamera", {"ShakeCamera"}},
        {ActionType::sendEvent, "ShowSign|Closed", {"ShowSign Closed"}},
        {ActionType::sendEvent, "ShowSign|Closed|Later", {"ShowSign Closed"}},
        {ActionType::sendEvent, "CloseSign|", {"CloseSign"}},
        {ActionType::showQuestCompletion, "Intro", {"ended Intro"}},
        {ActionType::startNewQuest, "Side", {"started Side"}},
        {ActionType::setObjectState, "lamp|on", {"states"}},
        {ActionType::addPlayerPrefKey, "seenIntro", {}},
        {ActionType::earnAchievement, "accessResource", {}},
        {static_cast<ActionType>(12), "anything", {}},
        {static_cast<ActionType>(-1), "anything", {}},
        // Last, so that its effect is still there after the loop.
        {ActionType::endQuest, "Intro", {}},
    };
    for (const Case& c : cases) {
        manager->ResetAllQuests();
        // Quests are appended, so without this the old Intro would remain at index 0, where the
        // check after the loop looks for the latest one.
        manager->quests.clear();
        // Only "act" is under test. The other three items turn silent results into images:
        // "answer" shows that a trigger was sent, "catch" that an unexpected interaction fell
        // through to the catch-all, and "lit" that a flag was processed.
        AddQuest("Intro", {Item("act", "go", {Action(c.type, c.data)}),
                           Item("answer", "ring", {Action(ActionType::showImage, "answered")}),
                           Item("catch", "interactWith_*", {Action(ActionType::showImage, "caught")}),
                           Item("lit", "flagReceived_lit", {Action(ActionType::showImage, "lit")})});
        AddQuest("Side", {}, /*hideDiscovery=*/false);
        manager->StartQuest("Intro");
        journal.clear();

        manager->ProcessTrigger("go");

        EXPECT_EQ(journal, c.heard) << static_cast<int>(c.type) << " " << c.data;
    }
    // The effects that show nowhere but in the state, from the cases above.
    EXPECT_EQ(host::Settings::GetInt("seenIntro"), 1);
    // Earning an achievement leaves both a settings key and an entry with the achievement manager.
    // Both have outlasted the quest resets made by the later cases.
    EXPECT_TRUE(host::Settings::HasKey("accessResource"));
    EXPECT_TRUE(AchievementManager::HasAchievement("accessResource"));
    EXPECT_TRUE(Discovered().empty()) << "endQuest removed Intro";
    EXPECT_TRUE(manager->quests[0]->completed);
}

// The data is split at the bars and the second part is the state, so "door|open|wide" stores
// "open". Without a bar the object still gets an entry, with an empty state.
TEST_F(QuestManagerTest, SetObjectStateTakesTheTextAfterTheFirstBarOrNothing) {
    struct Case {
        std::string data;
        std::string id;
        std::string state;
    };
    const Case cases[] = {
        {"lamp|on", "lamp", "on"},
        {"fridge", "fridge", ""},
        {"door|open|wide", "door", "open"},
    };
    for (const Case& c : cases) {
        QuestItem item = Item("set", "");
        item.actions = {Action(ActionType::setObjectState, c.data)};
        // Runs the item directly, with no quest or trigger involved, so nothing but the action's
        // data decides the result.
        manager->RunQuestItem(item);
        // Must stop the test on failure, because the next line dereferences the same lookup.
        ASSERT_NE(objectStates->Dictionary().Find(c.id), nullptr) << c.data;
        EXPECT_EQ(*objectStates->Dictionary().Find(c.id), c.state) << c.data;
    }
}

TEST_F(QuestManagerTest, ASendEventNamingAMissingOrMismatchedChannelOnlyWarns) {
    struct Case {
        std::string data;
        std::string warning;
    };
    // A name that matches no channel and a payload that does not fit the channel's type are
    // reported differently. ShowSign carries a string and gets none here; ShakeCamera carries
    // nothing and gets "hard".
    const Case cases[] = {
        {"Nowhere|x", "Event channel not found: Nowhere"},
        {"ShowSign", "Event channel cannot carry this payload: ShowSign"},
        {"ShakeCamera|hard", "Event channel cannot carry this payload: ShakeCamera"},
    };
    for (const Case& c : cases) {
        QuestItem item = Repeatable("send", "", {Action(ActionType::sendEvent, c.data)});
        // Drops the previous case's warning, as the check below compares the complete list of
        // warnings.
        log.Clear();
        manager->RunQuestItem(item);
        EXPECT_TRUE(journal.empty()) << c.data;
        EXPECT_EQ(log.Texts(LogLevel::Warning), Strings{c.warning}) << c.data;
    }
}

TEST_F(QuestManagerTest, AnUnknownQuestIsOnlyWarnedAboutButAnUndiscoveredOneIsNoFault) {
    AddQuest("Intro", {});
    manager->StartQuest("Nope");
    manager->ResetQuest("Nope");
    manager->ShowQuestCompleted("Nope");
    manager->CompleteQuest("Nope");
    // One warning for each of the four calls above; the constructor used here makes four copies of
    // the text.
    EXPECT_EQ(log.Texts(LogLevel::Warning), Strings(4, "Quest not found: Nope"));
    EXPECT_TRUE(Discovered().empty());

    log.Clear();
    // Intro exists but was never started, so both calls leave quietly: no warning and no "ended"
    // event.
    manager->ShowQuestCompleted("Intro");
    manager->CompleteQuest("Intro");
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    EXPECT_TRUE(journal.empty());
}

// Two entries of Intro mean two completions are needed before its items fall silent: the first
// "tap" is answered through the entry that is left, the second by nothing. Only ShowQuestCompleted
// raises "ended", and not for a hidden quest; CompleteQuest just removes the entry.
TEST_F(QuestManagerTest, CompletingAQuestRemovesOneEntryAndItsItemsHearNoMore) {
    AddQuest("Intro", {Repeatable("tap", "tap", {Action(ActionType::showImage, "tap")})});
    AddQuest("Hidden", {}, /*hideDiscovery=*/true);
    manager->StartQuest("Intro");
    manager->StartQuest("Intro");
    manager->StartQuest("Hidden");
    journal.clear();

    manager->ShowQuestCompleted("Hidden");
    manager->ShowQuestCompleted("Intro");
    manager->CompleteQuest("Intro");
    EXPECT_EQ(Discovered(), (Strings{"Intro", "Hidden"}));
    manager->ProcessTrigger("tap");
    manager->CompleteQuest("Intro");
    manager->ProcessTrigger("tap");

    EXPECT_EQ(journal, (Strings{"ended Intro", "image tap"}));
    EXPECT_EQ(Discovered(), Strings{"Hidden"});
}

// Each room needs its own three, so a high total does not help: after the third kitchen game the
// counts are 6, 3 and 2, eleven in all, and no flag is set. "Attic" counts towards no room. The
// third living-room game sets the flag, and the seventh bedroom game sets it a second time,
// because the condition is tested after each game and still holds.
TEST_F(QuestManagerTest, TheEnoughMinigamesFlagNeedsThreeInEveryRoomAndComesAgainAfter) {
    struct Step {
        std::string room;
        int flagsAfter;
    };
    // Six in the bedroom, two in each other room, then the third kitchen and living-room ones.
    std::vector<Step> steps;
    for (int i = 0; i < 6; ++i) steps.push_back({"Bedroom", 0});
    steps.push_back({"Kitchen", 0});
    steps.push_back({"Kitchen", 0});
    steps.push_back({"LivingRoom", 0});
    steps.push_back({"LivingRoom", 0});
    steps.push_back({"Kitchen", 0});
    steps.push_back({"Attic", 0});
    steps.push_back({"LivingRoom", 1});
    steps.push_back({"Bedroom", 2});
    for (const Step& step : steps) {
        manager->CompletedImportantMinigame(step.room);
        int flags = 0;
        // Counts the repeats, since HasFlag could not tell one occurrence from two.
        for (const std::string& flag : manager->questFlags)
            flags += flag == "EnoughMinigamesCompletedToFindCharger";
        EXPECT_EQ(flags, step.flagsAfter) << step.room;
    }
    EXPECT_EQ(manager->minigamesCompleted_Bedroom, 7);
    EXPECT_EQ(manager->minigamesCompleted_Kitchen, 3);
    EXPECT_EQ(manager->minigamesCompleted_LivingRoom, 3);
    // The numbers are bedroom, kitchen and living room, in that order, with the game just
    // completed already counted.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Minigames COmpleted: 6  3  2"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Minigames COmpleted: 7  3  3"));
}

// The list and the lookup behind HasFlag have to change together. The list keeps both copies of
// "lit", and loading has to restore the lookup too, or items that wait for a flag would not see it
// after a load.
TEST_F(QuestManagerTest, TheFlagListKeepsRepeatsAndTheIndexFollowsItThroughResetAndLoad) {
    manager->ProcessFlag("lit");
    manager->ProcessFlag("lit");
    EXPECT_EQ(manager->questFlags, (Strings{"lit", "lit"}));
    EXPECT_TRUE(manager->HasFlag("lit"));

    // The data is held by value, so the reset that follows does not empty it.
    QuestManagerData saved = manager->GetQuestManagerData();
    manager->ResetAllQuests();
    EXPECT_FALSE(manager->HasFlag("lit"));

    manager->LoadQuestManagerData(saved);
    EXPECT_EQ(manager->questFlags, (Strings{"lit", "lit"}));
    EXPECT_TRUE(manager->HasFlag("lit"));
}

// Progress is put into each of the places a reset clears: a discovered quest, a completed item
// with its flag, a minigame count and the new-info mark. The two objective texts are the exception
// and stay as they were.
TEST_F(QuestManagerTest, ResetAllQuestsForgetsProgressButKeepsTheObjectiveTexts) {
    AddQuest("Intro", {Item("wake", "go")});
    manager->StartQuest("Intro");
    manager->ProcessTrigger("go");
    manager->CompletedImportantMinigame("Kitchen");
    manager->currentQuestObjective = "Get up";
    manager->currentObjectiveDetails = "Find the lamp";
    manager->newQuestInfoAvailable = true;

    manager->ResetAllQuests();

    EXPECT_TRUE(manager->discoveredQuests.empty());
    EXPECT_TRUE(manager->questFlags.empty());
    EXPECT_FALSE(manager->newQuestInfoAvailable);
    EXPECT_EQ(manager->minigamesCompleted_Kitchen, 0);
    EXPECT_EQ(manager->currentQuestObjective, "Get up");
    EXPECT_EQ(manager->currentObjectiveDetails, "Find the lamp");
    // The reset reaches into the quest asset itself, because the item's progress is stored there
    // and not in the manager.
    const QuestItem& wake = manager->quests[0]->quest->questItems[0];
    EXPECT_FALSE(wake.completed);
    EXPECT_FALSE(wake.readyToStart);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ResetAllQuests"));
}

// An item's objective goes out on the details channel, not on the objective channel that a quest's
// own objective uses, and it follows the item's actions.
TEST_F(QuestManagerTest, AnItemObjectiveBecomesTheDetailsAfterItsActions) {
    QuestItem item = Item("wake", "go", {Action(ActionType::showImage, "bed")});
    item.objective = "Find the lamp";
    AddQuest("Intro", {item});
    manager->StartQuest("Intro");
    journal.clear();

    manager->ProcessTrigger("go");

    EXPECT_EQ(journal, (Strings{"image bed", "details Find the lamp"}));
    EXPECT_EQ(manager->currentObjectiveDetails, "Find the lamp");
    EXPECT_TRUE(manager->newQuestInfoAvailable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "RunQuestItem wake"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CompleteQuestItem wake"));
}

// ---- The nesting bound

TEST_F(QuestManagerTest, AChainOfNestedTriggersRunsUpToTheBoundAndIsCutOffPastIt) {
    struct Case {
        int nested;
        Strings heard;
        Strings errors;
    };
    const int bound = QuestManager::kMaxTriggerNesting;
    // The number counts the triggers in the chain, the outermost included. If the bound were 3,
    // then t0, t1 and t2 would all run and t2 would show the image; with one trigger more, t3
    // would be refused, and the error names that refused trigger.
    const Case cases[] = {
        {bound, {"image end"}, {}},
        {bound + 1, {}, {"Quest triggers nested too deeply, cut off at: t" + std::to_string(bound)}},
    };
    for (const Case& c : cases) {
        manager->ResetAllQuests();
        manager->quests.clear();
        // t0 sends t1, and so on; the item of the last trigger shows an image.
        std::vector<QuestItem> items;
        // Makes one item fewer than there are triggers, since the last trigger belongs to the
        // "end" item added below. With three triggers, step0 sends t1, step1 sends t2, and "end"
        // answers t2.
        for (int i = 0; i + 1 < c.nested; ++i)
            items.push_back(Repeatable("step" + std::to_string(i), "t" + std::to_string(i),
                                       {Action(ActionType::sendTrigger, "t" + std::to_string(i + 1))}));
        items.push_back(
            Repeatable("end", "t" + std::to_string(c.nested - 1), {Action(ActionType::showImage, "end")}));
        AddQuest("Chain", items, /*hideDiscovery=*/true);
        manager->StartQuest("Chain");
        log.Clear();
        journal.clear();

        manager->ProcessTrigger("t0");

        EXPECT_EQ(journal, c.heard) << c.nested;
        EXPECT_EQ(log.Texts(LogLevel::Error), c.errors) << c.nested;
    }
}

// The looping items must be repeatable, as a plain item would be completed after one run and end
// the cycle by itself. Reaching the bound has to abandon the whole outer trigger, which is why
// exactly one error is expected even when each run sends twice.
TEST_F(QuestManagerTest, AnAuthoredCycleIsCutOffWithOneErrorAndTheManagerCarriesOn) {
    struct Case {
        std::string name;
        std::vector<QuestItem> items;
        std::string trigger;
        std::string error;
    };
    // Two sends per run would branch without end if each branch were merely cut at the bound.
    const Case cases[] = {
        {"trigger loop",
         {Repeatable("loop", "loop",
                     {Action(ActionType::sendTrigger, "loop"), Action(ActionType::sendTrigger, "loop")})},
         "loop",
         "Quest triggers nested too deeply, cut off at: loop"},
        {"flag loop",
         {Repeatable("loop", "flagReceived_spin", {Action(ActionType::setFlag, "spin")})},
         "flagReceived_spin",
         "Quest triggers nested too deeply, cut off at: flagReceived_spin"},
    };
    for (const Case& c : cases) {
        manager->ResetAllQuests();
        manager->quests.clear();
        std::vector<QuestItem> items = c.items;
        items.push_back(Repeatable("after", "after", {Action(ActionType::showImage, "after")}));
        AddQuest("Cycle", items, /*hideDiscovery=*/true);
        manager->StartQuest("Cycle");
        log.Clear();
        journal.clear();

        manager->ProcessTrigger(c.trigger);
        EXPECT_EQ(log.Texts(LogLevel::Error), Strings{c.error}) << c.name;

        // A new outer trigger must start with a clear slate; if the cut-off state or the depth
        // were left behind, this one would be refused too.
        manager->ProcessTrigger("after");
        EXPECT_EQ(journal, Strings{"image after"}) << c.name;
    }
}

// Each run starts the quest again, so the trigger reaches one more entry each time, at one depth.
TEST_F(QuestManagerTest, AnItemThatStartsItsOwnQuestAgainIsCutOffAtTheItemBound) {
    // The nesting bound cannot catch this loop, because no trigger is sent from within another. A
    // separate limit on the items run for one trigger has to end it.
    AddQuest("Again", {Repeatable("again", "go", {Action(ActionType::startNewQuest, "Again")})},
             /*hideDiscovery=*/true);
    // "after" lives in a quest of its own because Again ends up with many entries, and each of
    // them would answer the trigger with another image.
    AddQuest("Other", {Repeatable("after", "after", {Action(ActionType::showImage, "after")})},
             /*hideDiscovery=*/true);
    manager->StartQuest("Again");
    manager->StartQuest("Other");
    log.Clear();
    journal.clear();

    manager->ProcessTrigger("go");

    EXPECT_EQ(log.Texts(LogLevel::Error), Strings{"Quest trigger ran too many items, cut off at: go"});
    const Strings runs = log.Texts(LogLevel::Info);
    // The log was cleared just before "go", so the count covers that trigger alone: exactly the
    // permitted number of items run, and the error takes the place of the next one.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "RunQuestItem again"), QuestManager::kMaxItemsPerTrigger);

    // Hitting the item limit ends only the trigger that reached it; the next one is handled as
    // usual.
    manager->ProcessTrigger("after");
    EXPECT_EQ(journal, Strings{"image after"});
}

}  // namespace
