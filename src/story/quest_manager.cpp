/*
 * Drives the story: a trigger is offered to the discovered quests, the items they select run their
 * actions, and those actions can set flags, send triggers or start and end quests, which enters
 * the same methods again. A flag goes into a list and a counted index, readiness is updated from
 * the index, and only then does the flag send a trigger of its own. The nesting depth, the item
 * count and the abandon flag are shared by a whole cascade, so that it can be cut off at any
 * level. Progress can be copied out and loaded back.
 */
#include "story/quest_manager.h"

#include <utility>

#include "host/log.h"
#include "host/settings.h"
#include "story/achievement_manager.h"
#include "story/game_data.h"

namespace {

const char* const kStartingQuest = "Starting Quest :";
const char* const kRunQuestItem = "RunQuestItem ";
const char* const kCompleteQuestItem = "CompleteQuestItem ";
const char* const kMinigamesCompleted = "Minigames COmpleted: ";
const char* const kResetAllQuests = "ResetAllQuests";
const char* const kQuestNotFound = "Quest not found: ";
const char* const kChannelNotFound = "Event channel not found: ";
const char* const kChannelWrongKind = "Event channel cannot carry this payload: ";
const char* const kNoGameData = "No game data to store the object state in: ";
const char* const kNestedTooDeeply = "Quest triggers nested too deeply, cut off at: ";
const char* const kTooManyItems = "Quest trigger ran too many items, cut off at: ";

// Items compare their start trigger with the exact text, so changing one of these trigger texts
// would silence the authored items that wait for it.
const char* const kOpenedQuestPanel = "openedQuestPanel";
const char* const kInteractWith = "interactWith_";
const char* const kInteractWithAny = "interactWith_*";
const char* const kOnReceive = "onReceive";
const char* const kFlagReceived = "flagReceived_";
const char* const kCompleted = "Completed";
const char* const kEnoughMinigames = "EnoughMinigamesCompletedToFindCharger";

// The first two parts of `data` split at every "|"; a missing part is empty, later ones are dropped.
std::pair<std::string, std::string> FirstTwoParts(const std::string& data) {
    // With "door|open|x" the bars are at 4 and 9, so the second part is substr(5, 4), "open".
    // Without a second bar, npos is passed on as the length and takes the rest.
    size_t bar = data.find('|');
    if (bar == std::string::npos) return {data, ""};
    size_t next = data.find('|', bar + 1);
    return {data.substr(0, bar), data.substr(bar + 1, next == std::string::npos ? next : next - bar - 1)};
}

template <class Channel, class... Payload>
void RaiseIfSet(const host::Ref<Channel>& channel, const Payload&... payload) {
    // A channel that is not set is skipped without a warning, so the manager also works with only
    // some of its events wired.
    if (Channel* set = channel.get()) set->Raise(payload...);
}

}  // namespace

// ---- Quests

void QuestManager::StartQuest(const std::string& questName) {
    host::Log::Info(kStartingQuest + questName);
    std::shared_ptr<QuestContainer> container = FindQuest(questName);
    if (!container) {
        host::Log::Warning(kQuestNotFound + questName);
        return;
    }
    Quest& quest = *container->quest;
    // ProcessFlag only updates quests that are already discovered, so flags set before this start
    // have to be applied here, before the first trigger is offered.
    quest.ProcessFlags(FlagLookup());
    // No check for a quest already started: starting it again offers triggers to it twice.
    discoveredQuests.push_back(container);
    if (!quest.hideDiscovery) RaiseIfSet(questStartedEvent, quest.questName);
    // This goes to all discovered quests, not just the new one, and its whole cascade runs before
    // the objective is announced. If that cascade starts another quest, the objective below
    // replaces the one the nested start has set.
    ProcessTrigger(kOnReceive);
    // A quest without an objective leaves the current one standing.
    if (!quest.questObjective.empty()) {
        RaiseIfSet(setQuestObjectiveEvent, quest.questObjective);
        newQuestInfoAvailable = true;
        currentQuestObjective = quest.questObjective;
    }
}

// This only announces the end; the quest stays discovered and keeps receiving triggers until
// CompleteQuest removes it.
void QuestManager::ShowQuestCompleted(const std::string& questName) {
    size_t index = FindDiscovered(questName);
    if (index == discoveredQuests.size()) return WarnIfUnknown(questName);
    Quest& quest = *discoveredQuests[index]->quest;
    if (!quest.hideDiscovery) RaiseIfSet(questEndedEvent, quest.questName);
}

void QuestManager::CompleteQuest(const std::string& questName) {
    size_t index = FindDiscovered(questName);
    if (index == discoveredQuests.size()) return WarnIfUnknown(questName);
    discoveredQuests[index]->completed = true;
    // Only the first entry goes, so a quest that was started twice still has one entry that
    // receives triggers.
    discoveredQuests.erase(discoveredQuests.begin() + static_cast<std::ptrdiff_t>(index));
}

// Neither discoveredQuests nor the flags change here, so a discovered quest goes on receiving
// triggers after its reset.
void QuestManager::ResetQuest(const std::string& questName) {
    if (std::shared_ptr<QuestContainer> container = FindQuest(questName)) {
        container->quest->Reset();
    } else {
        host::Log::Warning(kQuestNotFound + questName);
    }
}

void QuestManager::ResetAllQuests() {
    host::Log::Info(kResetAllQuests);
    discoveredQuests.clear();
    // The list and its index have to be cleared together, or HasFlag would still report flags that
    // are gone from the list.
    questFlags.clear();
    flagCounts_.Clear();
    for (const std::shared_ptr<QuestContainer>& container : quests)
        if (container) container->Reset();
    newQuestInfoAvailable = false;
    minigamesCompleted_Bedroom = 0;
    minigamesCompleted_Kitchen = 0;
    minigamesCompleted_LivingRoom = 0;
}

// ---- Items, triggers and flags

void QuestManager::RunQuestItem(QuestItem& questItem) {
    if (abandoningCascade_) return;
    // At nesting 0 the item was run directly and not by a trigger, so it is not counted. The count
    // rises before the comparison: the 10000th item still runs and the 10001st is cut off.
    if (triggerNesting_ > 0 && ++cascadeItems_ > kMaxItemsPerTrigger) {
        host::Log::Error(kTooManyItems + cascadeTrigger_);
        abandoningCascade_ = true;
        return;
    }
    host::Log::Info(kRunQuestItem + questItem.id);
    // Before the actions, so whatever the completion flag sets off has run when they start.
    if (!questItem.repeatable) CompleteQuestItem(questItem);
    for (size_t i = 0; i < questItem.actions.size() && !abandoningCascade_; ++i)
        RunAction(questItem, questItem.actions[i]);
    // An item that was cut off announces nothing, and one without an objective leaves the earlier
    // details standing.
    if (abandoningCascade_ || questItem.objective.empty()) return;
    RaiseIfSet(setObjectiveDetailsEvent, questItem.objective);
    newQuestInfoAvailable = true;
    currentObjectiveDetails = questItem.objective;
}

void QuestManager::CompleteQuestItem(QuestItem& questItem) {
    host::Log::Info(kCompleteQuestItem + questItem.id);
    questItem.SetCompleted();
    // The flag goes out even if SetCompleted left a repeatable item open. An item with the id
    // "key" sets "keyCompleted", which in turn sends the trigger "flagReceived_keyCompleted".
    ProcessFlag(questItem.id + kCompleted);
}

void QuestManager::ProcessTrigger(const std::string& trigger) {
    if (abandoningCascade_) return;
    // Tested before the increment, so 256 calls can be open at once and the 257th is refused.
    // Returning here leaves the count alone, since this call has not raised it.
    if (triggerNesting_ == kMaxTriggerNesting) {
        host::Log::Error(kNestedTooDeeply + trigger);
        abandoningCascade_ = true;
        return;
    }
    // Nested triggers add to the same item count; zeroing it for each of them would let a cycle
    // run on without reaching the limit.
    if (triggerNesting_++ == 0) {
        cascadeTrigger_ = trigger;
        cascadeItems_ = 0;
    }
    // Cleared before the trigger is offered, so that an item answering it with a new objective can
    // set the notice again.
    if (trigger == kOpenedQuestPanel) newQuestInfoAvailable = false;
    // The text counts anywhere in the trigger, not only at its start.
    bool interaction = trigger.find(kInteractWith) != std::string::npos;
    // The catch-all answers a tap on an object that no step of the story expects.
    if (!OfferTrigger(trigger) && interaction) OfferTrigger(kInteractWithAny);
    // The flag must stay up until the outermost call ends, so that no loop further out goes on.
    // Dropping it here lets the next trigger from outside start a fresh cascade.
    if (--triggerNesting_ == 0) abandoningCascade_ = false;
}

bool QuestManager::OfferTrigger(const std::string& trigger) {
    bool anySelected = false;
    // A quest started by one of these items is appended to the list, so this same walk reaches it
    // and offers it the trigger too.
    for (size_t i = 0; i < discoveredQuests.size() && !abandoningCascade_; ++i) {
        Quest* quest = discoveredQuests[i]->quest.get();
        if (!quest) continue;
        // The selection is complete before its first item runs, so nothing those items change can
        // alter this list.
        std::vector<QuestItem*> selected = quest->ProcessTrigger(trigger);
        anySelected = anySelected || !selected.empty();
        // Each selected item runs, even one that an earlier item of the selection completed.
        for (size_t j = 0; j < selected.size() && !abandoningCascade_; ++j) RunQuestItem(*selected[j]);
    }
    return anySelected;
}

void QuestManager::ProcessFlag(std::string flag) {
    if (abandoningCascade_) return;
    questFlags.push_back(flag);
    flagCounts_.Add(flag);
    QuestItem::HasFlag hasFlag = FlagLookup();
    // All discovered quests get their new readiness before the trigger goes out. In the other
    // order, an item that needs this flag and waits for its trigger would not be ready when the
    // trigger arrives.
    for (size_t i = 0; i < discoveredQuests.size(); ++i)
        if (Quest* quest = discoveredQuests[i]->quest.get()) quest->ProcessFlags(hasFlag);
    ProcessTrigger(kFlagReceived + flag);
}

// ---- Actions

void QuestManager::RunAction(const QuestItem& item, const QuestItem::QuestItemAction& action) {
    using Type = QuestItem::QuestItemAction::QuestItemActionType;
    const std::string& data = action.data;
    switch (action.action) {
        case Type::showDialogue:
            // Listeners get the quest name in front: the data "intro" on an item of the quest
            // "Lamp" is raised as "Lamp|intro".
            return RaiseIfSet(showQuestDialogueEvent, item.questName + "|" + data);
        case Type::showImage:
            return RaiseIfSet(showQuestImageEvent, data);
        case Type::sendTrigger:
            // This runs the nested cascade to its end before the item's next action starts, and so
            // does setFlag below.
            return ProcessTrigger(data);
        case Type::setFlag:
            return ProcessFlag(data);
        case Type::launchMinigame:
            return RaiseIfSet(launchMinigameEvent, data);
        case Type::sendEvent:
            return SendSpecialEvent(data);
        case Type::showQuestCompletion:
            return ShowQuestCompleted(data);
        case Type::endQuest:
            return CompleteQuest(data);
        case Type::startNewQuest:
            return StartQuest(data);
        case Type::setObjectState:
            return SetObjectState(data);
        case Type::addPlayerPrefKey:
            return host::Settings::SetInt(data, 1);
        case Type::earnAchievement:
            return AchievementManager::AddEarnedAchievement(data);
    }
    // A type outside the table does nothing.
}

void QuestManager::SendSpecialEvent(const std::string& data) {
    auto [channelName, payload] = FirstTwoParts(data);
    GameEvent* channel = nullptr;
    // The first channel with that name wins; unset references are passed over.
    for (size_t i = 0; i < specialUseEvents.size() && !channel; ++i)
        if (GameEvent* candidate = specialUseEvents[i].get(); candidate && candidate->name() == channelName)
            channel = candidate;
    if (!channel) return host::Log::Warning(kChannelNotFound + channelName);
    // The payload decides which kind of channel is needed: "bell" must name a BasicGameEvent and
    // "bell|loud" a StringGameEvent. If the cast fails, control falls through to the warning.
    if (payload.empty()) {
        if (auto* basic = dynamic_cast<BasicGameEvent*>(channel)) return basic->Raise();
    } else if (auto* text = dynamic_cast<StringGameEvent*>(channel)) {
        return text->Raise(payload);
    }
    host::Log::Warning(kChannelWrongKind + channelName);
}

void QuestManager::SetObjectState(const std::string& data) {
    // The data "lamp|on" gives the object "lamp" the state "on"; without a bar the state is empty.
    auto [objectID, state] = FirstTwoParts(data);
    GameData* gameData = GameData::Instance();
    if (!gameData) return host::Log::Warning(kNoGameData + data);
    gameData->UpdateObjectState(objectID, state);
    // Raised after the update, so that a listener that reads the state finds the new one.
    RaiseIfSet(updateObjectStatesEvent);
}

// ---- Minigames

void QuestManager::CompletedImportantMinigame(const std::string& roomID) {
    // More games in one room do not make up for another: counts of 5, 3 and 2 fall short, while 5,
    // 3 and 3 set the flag.
    if (int* count = CounterOf(*this, roomID)) ++*count;
    host::Log::Info(kMinigamesCompleted + std::to_string(minigamesCompleted_Bedroom) + "  " +
                    std::to_string(minigamesCompleted_Kitchen) + "  " +
                    std::to_string(minigamesCompleted_LivingRoom));
    // Set again on every later counted minigame.
    if (minigamesCompleted_Bedroom >= kMinigamesPerRoom && minigamesCompleted_Kitchen >= kMinigamesPerRoom &&
        minigamesCompleted_LivingRoom >= kMinigamesPerRoom)
        ProcessFlag(kEnoughMinigames);
}

std::optional<int> QuestManager::MinigamesCompletedIn(std::string_view roomID) const {
    const int* count = CounterOf(*this, roomID);
    // An empty result keeps a scene that is not counted apart from a room whose count is still 0.
    return count ? std::optional(*count) : std::nullopt;
}

// ---- Saving

QuestManagerData QuestManager::GetQuestManagerData() const {
    // The values are matched by position. The room counters are plain ints, so swapping two of
    // them would still compile and would save one room's count as another's.
    return {discoveredQuests,           questFlags,
            newQuestInfoAvailable,      currentQuestObjective,
            currentObjectiveDetails,    minigamesCompleted_Bedroom,
            minigamesCompleted_Kitchen, minigamesCompleted_LivingRoom};
}

// A saved entry of an authored quest takes that quest's own container again, with the saved state.
void QuestManager::LoadQuestManagerData(QuestManagerData newData) {
    discoveredQuests = std::move(newData.discoveredQuests);
    for (std::shared_ptr<QuestContainer>& entry : discoveredQuests) {
        if (!entry->quest) continue;
        std::shared_ptr<QuestContainer> authored = FindQuest(entry->quest->questName);
        // The pointers are compared, not just the names: an entry holding a different quest object
        // of the same name keeps its own container.
        if (!authored || authored->quest.get() != entry->quest.get()) continue;
        // The saved marks go into the authored container before the entry is pointed at it, so
        // from here on both lists share one container and CompleteQuest marks it for both.
        authored->completed = entry->completed;
        authored->discovered = entry->discovered;
        authored->active = entry->active;
        entry = authored;
    }
    questFlags = std::move(newData.questFlags);
    // The index has to follow the list that was just replaced, or HasFlag would go on answering
    // for the earlier progress.
    RebuildFlagIndex();
    newQuestInfoAvailable = newData.newQuestInfoAvailable;
    currentQuestObjective = std::move(newData.currentQuestObjective);
    currentObjectiveDetails = std::move(newData.currentObjectiveDetails);
    minigamesCompleted_Bedroom = newData.minigamesCompleted_Bedroom;
    minigamesCompleted_Kitchen = newData.minigamesCompleted_Kitchen;
    minigamesCompleted_LivingRoom = newData.minigamesCompleted_LivingRoom;
}

// ---- Lookups

std::shared_ptr<QuestContainer> QuestManager::FindQuest(const std::string& questName) const {
    // Containers that are null or hold no quest are passed over, so a caller can use the quest of
    // a non-null result without testing it.
    for (const std::shared_ptr<QuestContainer>& container : quests)
        if (container && container->quest && container->quest->questName == questName) return container;
    return nullptr;
}

// Unlike FindQuest, this needs each entry to be non-null; only the quest inside may be missing.
size_t QuestManager::FindDiscovered(const std::string& questName) const {
    for (size_t i = 0; i < discoveredQuests.size(); ++i)
        if (const Quest* quest = discoveredQuests[i]->quest.get(); quest && quest->questName == questName)
            return i;
    return discoveredQuests.size();
}

// A quest that is merely not discovered is no fault; one that does not exist is an authoring slip.
void QuestManager::WarnIfUnknown(const std::string& questName) {
    if (!FindQuest(questName)) host::Log::Warning(kQuestNotFound + questName);
}

QuestItem::HasFlag QuestManager::FlagLookup() const {
    // The lambda keeps a pointer to this manager and must not outlive it. It reads the index when
    // called, so it also sees flags set after it was made.
    return [this](const std::string& flag) { return HasFlag(flag); };
}

void QuestManager::RebuildFlagIndex() {
    // Loading can find the index already filled; without this the old counts would be added to the
    // new ones.
    flagCounts_.Clear();
    for (const std::string& flag : questFlags) flagCounts_.Add(flag);
}
