/*
 * Checks how quest items answer triggers and flags, which items a quest selects, what a reset
 * clears, and what JSON the quest records become. Flags are evaluated first: that step stores
 * readiness in each item, and a quest's selection then reads the stored result together with the
 * trigger match and the completed mark. Most quest tests therefore call ProcessFlags before
 * ProcessTrigger. Items are placed straight into the quest's list, and selections are compared as
 * id lists because the quest returns pointers to its own items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/json.h"
#include "host/serializer.h"
#include "story/quest.h"
#include "story/quest_container.h"
#include "story/quest_item.h"
#include "support/log_capture.h"

using host::LogLevel;
using Flags = std::vector<std::string>;
using ActionType = QuestItem::QuestItemAction::QuestItemActionType;

namespace {

// The defaults give an item without conditions: an empty start trigger matches whatever arrives,
// and empty flag lists make it ready as soon as it is evaluated. It is not ready before that,
// because nothing here sets readyToStart.
QuestItem Item(std::string id, std::string startTrigger = "", Flags toStart = {}, Flags toEnd = {}) {
    QuestItem item;
    item.id = std::move(id);
    item.startTrigger = std::move(startTrigger);
    item.requiredFlagsToStart = std::move(toStart);
    item.requiredFlagsToEnd = std::move(toEnd);
    return item;
}

// Keeps the order of the selection, so the comparisons check order as well as membership.
std::vector<std::string> Ids(const std::vector<QuestItem*>& items) {
    std::vector<std::string> ids;
    for (const QuestItem* item : items) ids.push_back(item->id);
    return ids;
}

TEST(QuestItemTest, ATriggerSelectsWhenTheStartTriggerIsEmptyOrEqual) {
    struct Case {
        std::string startTrigger;
        std::string trigger;
        bool selects;
    };
    // The refused cases are near misses: another case, a name that is only a prefix, and a star,
    // which is compared as a plain character and not as a wildcard.
    const Case cases[] = {
        {"", "anything", true},
        {"", "", true},
        {"dialogueCompleted", "dialogueCompleted", true},
        {"dialogueCompleted", "DialogueCompleted", false},
        {"interactWith_door", "interactWith_door1", false},
        {"interactWith_*", "interactWith_door", false},
    };
    for (const Case& c : cases) {
        // The item is never evaluated, so matching a trigger is independent of readiness; the
        // quest combines the two.
        QuestItem item = Item("a", c.startTrigger);
        EXPECT_EQ(item.ProcessTrigger(c.trigger), c.selects) << c.startTrigger << " / " << c.trigger;
    }
}

TEST(QuestItemTest, ReadinessFollowsTheRequiredFlags) {
    struct Case {
        std::string name;
        Flags toStart;
        Flags toEnd;
        Flags flags;
        bool readyToStart;
        bool readyToEnd;
        bool completed;
    };
    // An empty end list makes an item ready to end but does not complete it: "no requirements"
    // expects true, true, false. Completion needs a non-empty end list that is met, as with "fed"
    // in "end flags complete the item". The order of the flags is irrelevant, while their case
    // counts.
    const Case cases[] = {
        {"no requirements", {}, {}, {}, true, true, false},
        {"start flag missing", {"woke"}, {}, {"other"}, false, true, false},
        {"start flags all present", {"woke", "fed"}, {}, {"fed", "woke"}, true, true, false},
        {"one of two start flags", {"woke", "fed"}, {}, {"woke"}, false, true, false},
        {"duplicated flags count once", {"woke"}, {"fed"}, {"woke", "woke", "fed", "fed"}, true, true, true},
        {"end flag missing", {}, {"fed"}, {"woke"}, true, false, false},
        {"end flags complete the item", {}, {"fed"}, {"fed"}, true, true, true},
        {"case matters", {"Woke"}, {}, {"woke"}, false, true, false},
    };
    for (const Case& c : cases) {
        QuestItem item = Item("a", "", c.toStart, c.toEnd);
        item.ProcessFlags(c.flags);
        EXPECT_EQ(item.readyToStart, c.readyToStart) << c.name;
        EXPECT_EQ(item.readyToEnd, c.readyToEnd) << c.name;
        EXPECT_EQ(item.completed, c.completed) << c.name;
    }
}

TEST(QuestItemTest, EvaluationNeverUncompletesAndSetCompletedSparesRepeatables) {
    // Without "woke" the evaluation takes readiness away, yet a completed mark set earlier has to
    // stay.
    QuestItem item = Item("a", "", {"woke"});
    item.completed = true;
    item.ProcessFlags(Flags{});
    EXPECT_FALSE(item.readyToStart);
    EXPECT_TRUE(item.IsCompleted());

    QuestItem once = Item("once");
    QuestItem again = Item("again");
    again.repeatable = true;
    once.SetCompleted();
    again.SetCompleted();
    EXPECT_TRUE(once.IsCompleted());
    EXPECT_FALSE(again.IsCompleted());

    // SetCompleted has already set completed, so all four marks are true when Reset has to clear
    // them.
    once.readyToStart = once.readyToEnd = once.started = true;
    once.Reset();
    EXPECT_FALSE(once.readyToStart || once.readyToEnd || once.completed || once.started);
}

class QuestTest : public testing::Test {
  protected:
    // Declared before the quest, so it is constructed first and destroyed last.
    testsupport::LogCapture log;
    Quest quest;
};

TEST_F(QuestTest, ATriggerSelectsReadyUncompletedItemsLaterAuthoredFirst) {
    // Positions matter below: index 3 is "done" and index 5 is "second".
    quest.questItems = {Item("first", "dialogueCompleted"),
                        Item("other", "imageClick"),
                        Item("locked", "dialogueCompleted", {"fed"}),
                        Item("done", "dialogueCompleted"),
                        Item("any"),
                        Item("second", "dialogueCompleted")};
    // With no flags set, "locked" is the one item that does not become ready, as it waits for
    // "fed".
    quest.ProcessFlags(Flags{});
    quest.questItems[3].completed = true;

    // Walking the list backwards gives "second" and "any", skips "done" as completed, "locked" as
    // not ready and "other" for its trigger, and ends with "first".
    EXPECT_EQ(Ids(quest.ProcessTrigger("dialogueCompleted")),
              (std::vector<std::string>{"second", "any", "first"}));
    EXPECT_EQ(Ids(quest.ProcessTrigger("imageClick")), (std::vector<std::string>{"any", "other"}));
    // Compares addresses, not contents: a caller that marks a selected item changes the quest
    // itself. Such pointers become invalid when the item vector reallocates.
    EXPECT_EQ(quest.ProcessTrigger("dialogueCompleted").front(), &quest.GetQuestItems()[5])
        << "selection hands out the quest's own items";
}

TEST_F(QuestTest, NothingIsSelectedBeforeTheQuestIsEvaluated) {
    quest.questItems = {Item("any")};
    EXPECT_TRUE(quest.ProcessTrigger("onReceive").empty());
    // Discover evaluates the items against the given flags, so no separate ProcessFlags call is
    // needed before the selection.
    quest.Discover(Flags{});
    EXPECT_EQ(Ids(quest.ProcessTrigger("onReceive")), (std::vector<std::string>{"any"}));
}

TEST_F(QuestTest, ARepeatableItemIsSelectedByEveryTrigger) {
    quest.questItems = {Item("pet")};
    quest.questItems[0].repeatable = true;
    quest.ProcessFlags(Flags{});
    for (const char* trigger : {"interactWith_cat", "dialogClick", "enterKitchen"}) {
        // SetCompleted has no effect on a repeatable item, so the next trigger finds it selectable
        // again without a reset.
        quest.questItems[0].SetCompleted();
        EXPECT_EQ(Ids(quest.ProcessTrigger(trigger)), (std::vector<std::string>{"pet"})) << trigger;
    }
}

TEST_F(QuestTest, ResetForgetsProgressAndNamesTheItemsAfterTheQuest) {
    quest.questName = "Intro";
    quest.questItems = {Item("wake", "onReceive"), Item("dress", "onReceive")};
    quest.ProcessFlags(Flags{});
    // Readiness stays true here; the completed mark alone is what empties the selection below.
    for (QuestItem& item : quest.questItems) item.completed = item.started = true;
    EXPECT_TRUE(quest.ProcessTrigger("onReceive").empty());

    quest.Reset();

    // The whole list is compared, so the earlier ProcessFlags and ProcessTrigger calls must not
    // have logged at this level either.
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Reset :Intro"});
    for (const QuestItem& item : quest.questItems) {
        // The helper leaves questName unset, so the name can only have come from Reset.
        EXPECT_EQ(item.questName, "Intro");
        EXPECT_FALSE(item.readyToStart || item.readyToEnd || item.completed || item.started) << item.id;
    }
    EXPECT_TRUE(quest.ProcessTrigger("onReceive").empty()) << "not ready until evaluated again";
    quest.ProcessFlags(Flags{});
    EXPECT_EQ(Ids(quest.ProcessTrigger("onReceive")), (std::vector<std::string>{"dress", "wake"}));
}

TEST_F(QuestTest, ResettingAQuestWithoutItemsOnlyLogs) {
    quest.questName = "Empty";
    quest.Reset();
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Reset :Empty"});
    EXPECT_TRUE(quest.questItems.empty());
}

TEST_F(QuestTest, AContainerResetsItsQuestThenItsOwnFlags) {
    quest.questName = "Intro";
    quest.questItems = {Item("wake")};
    quest.questItems[0].completed = true;
    // The container points at the fixture's quest, which it does not own. All three marks start as
    // true so that a reset that misses one is noticed.
    QuestContainer container{&quest, true, true, true};

    container.Reset();

    EXPECT_FALSE(container.completed || container.discovered || container.active);
    EXPECT_FALSE(quest.questItems[0].completed);
    EXPECT_EQ(quest.questItems[0].questName, "Intro");
}

// The save files are these records as JSON, so the member names and their order are the format.
TEST_F(QuestTest, AQuestWritesItsFieldsInOrderUnderTheirNames) {
    quest.questName = "Intro";
    quest.questObjective = "Get up";
    QuestItem item = Item("wake", "onReceive", {"a"}, {"b"});
    item.questName = "Intro";
    item.repeatable = true;
    item.objective = "Find socks";
    // Actions are stored by number, here 0 and 11, so reordering the enumerators would change the
    // meaning of existing save files.
    item.actions = {{ActionType::showDialogue, "wakeUp"}, {ActionType::earnAchievement, "early"}};
    quest.questItems = {item};

    // Fields left untouched are written too, such as hideDiscovery as false, and the text contains
    // no whitespace.
    EXPECT_EQ(
        host::ToJson(quest),
        R"({"questItems":[{"questName":"Intro","id":"wake","readyToStart":false,"readyToEnd":false,)"
        R"("completed":false,"started":false,"repeatable":true,"actions":[{"action":0,"data":"wakeUp"},)"
        R"({"action":11,"data":"early"}],"objective":"Find socks","startTrigger":"onReceive",)"
        R"("requiredFlagsToStart":["a"],"requiredFlagsToEnd":["b"]}],"questName":"Intro",)"
        R"("questObjective":"Get up","hideDiscovery":false})");
}

TEST_F(QuestTest, AnActionTypeOutsideTheTableSurvivesReading) {
    QuestItem::QuestItemAction action;
    // The number is kept as it is instead of being refused or replaced by a known action.
    ASSERT_TRUE(host::FromJsonOverwrite(R"({"action": 42, "data": "x"})", action));
    EXPECT_EQ(static_cast<int>(action.action), 42);
}

TEST(QuestManagerDataTest, WritesItsFieldsInOrderAndKeepsRepeatedFlags) {
    QuestManagerData data;
    // A container without a quest writes its reference as instanceID 0.
    data.discoveredQuests = {std::make_shared<QuestContainer>()};
    // The flags are a list, not a set: "wakeCompleted" has to appear twice in the text and again
    // after reading.
    data.questFlags = {"wakeCompleted", "quizPassed", "wakeCompleted"};
    data.newQuestInfoAvailable = true;
    data.currentQuestObjective = "Breakfast";
    data.minigamesCompleted_Kitchen = 2;

    const std::string text = host::ToJson(data);
    EXPECT_EQ(
        text,
        R"({"discoveredQuests":[{"quest":{"instanceID":0},"completed":false,"discovered":false,"active":false}],)"
        R"("questFlags":["wakeCompleted","quizPassed","wakeCompleted"],"newQuestInfoAvailable":true,)"
        R"("currentQuestObjective":"Breakfast","currentObjectiveDetails":"","minigamesCompleted_Bedroom":0,)"
        R"("minigamesCompleted_Kitchen":2,"minigamesCompleted_LivingRoom":0})");

    auto read = host::FromJson<QuestManagerData>(text);
    // Stops the test on a failed read, because the next lines dereference the result.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->questFlags, data.questFlags);
    EXPECT_EQ(read->minigamesCompleted_Kitchen, 2);
}

}  // namespace
