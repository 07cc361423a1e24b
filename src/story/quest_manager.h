#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/data_asset.h"
#include "host/ref.h"
#include "story/game_events.h"
#include "story/quest.h"
#include "story/quest_container.h"
#include "story/quest_item.h"
#include "story/quest_manager_flag_index.h"
#include "story/scriptable_dictionary.h"

// The story's engine: turns triggers and flags into quest actions and tells the rest of the game
// what to show through its channels. Every operation is re-entrant (an action may start quests,
// set flags and send triggers before the call that ran it returns), so the lists are walked by
// index with their length read afresh at every step.
class QuestManager : public host::DataAssetFields<QuestManager> {
  public:
    using QuestContainer = ::QuestContainer;

    // A cascade of nested triggers deeper than this is an authored cycle; it is cut off.
    static constexpr int kMaxTriggerNesting = 256;
    // Each room's share of the charger hunt: counted minigames that end it.
    static constexpr int kMinigamesPerRoom = 3;
    // Items run for one trigger from outside, all nesting included; far past any authored story.
    // More is a cycle at constant depth (an item that starts its own quest again), cut off too.
    static constexpr int kMaxItemsPerTrigger = 10000;

    // A started quest's entry is its container in `quests` itself, not a copy.
    std::vector<std::shared_ptr<QuestContainer>> quests;
    std::vector<std::shared_ptr<QuestContainer>> discoveredQuests;
    // Every flag in the order set, duplicates kept. Changed only through ProcessFlag, the resets
    // and LoadQuestManagerData, which keep the counted index beside it.
    std::vector<std::string> questFlags;
    host::Ref<StringGameEvent> questStartedEvent;
    host::Ref<StringGameEvent> questEndedEvent;
    host::Ref<StringGameEvent> showQuestTextEvent;
    host::Ref<StringGameEvent> showQuestDialogueEvent;
    host::Ref<StringGameEvent> showQuestImageEvent;
    host::Ref<StringGameEvent> launchMinigameEvent;
    host::Ref<BasicGameEvent> preventRoomInteractionEvent;
    host::Ref<BasicGameEvent> allowRoomInteractionEvent;
    host::Ref<StringGameEvent> setQuestObjectiveEvent;
    host::Ref<StringGameEvent> setObjectiveDetailsEvent;
    host::Ref<BasicGameEvent> updateObjectStatesEvent;
    std::vector<host::Ref<GameEvent>> specialUseEvents;
    host::Ref<ScriptableDictionary> interactableStringsDict;
    bool newQuestInfoAvailable = false;
    std::string currentQuestObjective;
    std::string currentObjectiveDetails;
    int minigamesCompleted_Bedroom = 0;
    int minigamesCompleted_Kitchen = 0;
    int minigamesCompleted_LivingRoom = 0;

    template <class V>
    void Fields(V& v) {
        v("quests", quests);
        v("discoveredQuests", discoveredQuests);
        v("questFlags", questFlags);
        v("questStartedEvent", questStartedEvent);
        v("questEndedEvent", questEndedEvent);
        v("showQuestTextEvent", showQuestTextEvent);
        v("showQuestDialogueEvent", showQuestDialogueEvent);
        v("showQuestImageEvent", showQuestImageEvent);
        v("launchMinigameEvent", launchMinigameEvent);
        v("preventRoomInteractionEvent", preventRoomInteractionEvent);
        v("allowRoomInteractionEvent", allowRoomInteractionEvent);
        v("setQuestObjectiveEvent", setQuestObjectiveEvent);
        v("setObjectiveDetailsEvent", setObjectiveDetailsEvent);
        v("updateObjectStatesEvent", updateObjectStatesEvent);
        v("specialUseEvents", specialUseEvents);
        v("interactableStringsDict", interactableStringsDict);
        v("newQuestInfoAvailable", newQuestInfoAvailable);
        v("currentQuestObjective", currentQuestObjective);
        v("currentObjectiveDetails", currentObjectiveDetails);
        v("minigamesCompleted_Bedroom", minigamesCompleted_Bedroom);
        v("minigamesCompleted_Kitchen", minigamesCompleted_Kitchen);
        v("minigamesCompleted_LivingRoom", minigamesCompleted_LivingRoom);
    }
    // Authored flags get their index too.
    void OnAfterDeserialize() { RebuildFlagIndex(); }

    // ---- Quests
    void StartQuest(const std::string& questName);
    void ShowQuestCompleted(const std::string& questName);
    void CompleteQuest(const std::string& questName);
    void ResetQuest(const std::string& questName);
    void ResetAllQuests();

    // ---- Items, triggers and flags
    void RunQuestItem(QuestItem& questItem);
    void CompleteQuestItem(QuestItem& questItem);
    void ProcessTrigger(const std::string& trigger);
    void ProcessFlag(std::string flag);
    // Whether the flag has been set, without walking the list.
    bool HasFlag(const std::string& flag) const { return flagCounts_.Contains(flag); }

    // ---- Minigames
    void CompletedImportantMinigame(const std::string& roomID);
    // The counted minigames of the room, or nothing for a scene that is not one of the rooms.
    std::optional<int> MinigamesCompletedIn(std::string_view roomID) const;

    // ---- Saving: a copy of the progress, and taking one over (the lists are moved in).
    QuestManagerData GetQuestManagerData() const;
    void LoadQuestManagerData(QuestManagerData newData);

  private:
    // The room's counter of minigames, nullptr for a scene that is not one of the rooms.
    template <class Self>
    static auto* CounterOf(Self& self, std::string_view roomID) {
        if (roomID == "Bedroom") return &self.minigamesCompleted_Bedroom;
        if (roomID == "Kitchen") return &self.minigamesCompleted_Kitchen;
        return roomID == "LivingRoom" ? &self.minigamesCompleted_LivingRoom : nullptr;
    }
    // Offers the trigger to every discovered quest; whether any selected an item.
    bool OfferTrigger(const std::string& trigger);
    void RunAction(const QuestItem& item, const QuestItem::QuestItemAction& action);
    void SendSpecialEvent(const std::string& data);
    void SetObjectState(const std::string& data);
    std::shared_ptr<QuestContainer> FindQuest(const std::string& questName) const;
    // The first discovered entry of that quest, or discoveredQuests.size().
    size_t FindDiscovered(const std::string& questName) const;
    void WarnIfUnknown(const std::string& questName);
    QuestItem::HasFlag FlagLookup() const;
    void RebuildFlagIndex();

    QuestFlagIndex flagCounts_;
    int triggerNesting_ = 0;
    // The outermost trigger of the cascade under way, and the items it has run.
    std::string cascadeTrigger_;
    int cascadeItems_ = 0;
    // Set when a cascade hit a bound: every nested call returns until the outermost has.
    bool abandoningCascade_ = false;
};
