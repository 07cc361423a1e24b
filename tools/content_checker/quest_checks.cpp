/*
 * Checks the quests against the rest of the loaded content: first the manager's list, then the
 * item ids, then the actions of each item. CheckAction picks the check by action type and passes
 * on the authored text with a context that says where it stands. Events and object states are
 * followed further, to the channel that carries the text and to the objects that show the state.
 * The checks only read content_ and report, so one finding does not stop the others.
 */
#include "content_checker/references.h"

#include <algorithm>
#include <map>
#include <set>

#include "content_checker/data_formats.h"
#include "host/asset_registry.h"
#include "story/achievement_manager.h"
#include "story/game_data.h"
#include "story/game_events.h"
#include "story/object_state_changer.h"

namespace checker {

namespace {

using ActionType = QuestItem::QuestItemAction::QuestItemActionType;

// Indexed by the numeric value of the action type, so the order must follow the enum. The length
// is also the limit CheckAction sets for known types: a type added to the enum needs its name
// here, or its actions are reported as unknown.
constexpr std::string_view kActionNames[] = {
    "showDialogue",   "showImage",      "sendTrigger",         "setFlag",
    "launchMinigame", "sendEvent",      "showQuestCompletion", "endQuest",
    "startNewQuest",  "setObjectState", "addPlayerPrefKey",    "earnAchievement",
};

std::string ItemContext(const Quest& quest, const QuestItem& item) {
    return "quest " + Quoted(quest.questName) + ", item " + Quoted(item.id);
}

// Whether a state changer shows something for `state`: an entry of its own, or for a character
// its picture (reported by CheckCharacterState when missing).
bool Shows(const ObjectStateChanger& changer, const std::string& state) {
    if (dynamic_cast<const CharacterStateChanger*>(&changer)) return true;
    return std::any_of(changer.states.begin(), changer.states.end(),
                       [&](const ObjectStateChanger::ObjectState& entry) { return entry.state == state; });
}

}  // namespace

void References::CheckQuests() {
    CheckQuestManager();
    CheckItemIds();
    // Covers every loaded quest, including those the manager does not list.
    for (const Quest* quest : content_.quests) {
        const std::string file = content_.FileOf(*quest);
        for (const QuestItem& item : quest->questItems)
            for (size_t i = 0; i < item.actions.size(); ++i) CheckAction(*quest, item, i, file);
    }
}

void References::CheckQuestManager() {
    // Comes before the test for a manager, so that a missing GameData is reported either way.
    if (host::AssetRegistry::Instance().FindAll<GameData>().empty())
        problems_.Add("assets", "no GameData asset; object states and the opening quest need one");
    const QuestManager* manager = content_.questManager;
    if (!manager) return;
    const std::string file = content_.FileOf(*manager);
    if (manager->quests.empty()) Report(file, "quests", "empty; the first quest is the opening quest");
    // An entry can be empty in two ways, as a null container or as a container without a quest;
    // both are reported by their index.
    for (size_t i = 0; i < manager->quests.size(); ++i)
        if (!manager->quests[i] || !manager->quests[i]->quest)
            Report(file, "quests[" + std::to_string(i) + "]", "names no quest");
    std::set<std::string, std::less<>> names;
    for (const Quest* quest : content_.quests) {
        const std::string context = "quest " + Quoted(quest->questName);
        if (!names.insert(quest->questName).second)
            Report(content_.FileOf(*quest), context, "another quest has the same questName");
        // Compares the quest itself, not its name: it passes only if it is the very one that a
        // start by this name would find.
        if (content_.QuestNamed(quest->questName) != quest)
            Report(content_.FileOf(*quest), context, "not in the quest manager's quests, so it cannot start");
    }
}

// A non-repeatable item's id names its completion flag, so two such items would set one flag.
void References::CheckItemIds() {
    std::map<std::string, const Quest*, std::less<>> owners;
    for (const Quest* quest : content_.quests)
        for (const QuestItem& item : quest->questItems) {
            if (item.repeatable) continue;
            // The map keeps the first quest that used an id, so a third use is also reported
            // against the first. Two items of the same quest clash just as items of different
            // quests do.
            auto [owner, added] = owners.emplace(item.id, quest);
            if (!added)
                Report(content_.FileOf(*quest), ItemContext(*quest, item),
                       "the id is also an item's of quest " + Quoted(owner->second->questName) +
                           "; both would set the same completion flag");
        }
}

void References::CheckAction(const Quest& quest, const QuestItem& item, size_t index,
                             const std::string& file) {
    const QuestItem::QuestItemAction& action = item.actions[index];
    // A negative value turns into a very large size_t, so the single comparison below rejects
    // values past either end, and it must do so before kActionNames is indexed.
    const auto type = static_cast<size_t>(action.action);
    std::string context = ItemContext(quest, item) + ", action " + std::to_string(index);
    if (type >= std::size(kActionNames))
        return Report(file, context,
                      "unknown action type " + std::to_string(static_cast<int>(action.action)));
    context += " (" + std::string(kActionNames[type]) + ")";
    const std::string& data = action.data;
    switch (action.action) {
        case ActionType::showDialogue:
            // The one check here that is handed the acting quest's name as well as the authored
            // text.
            return CheckDialogue(quest.questName, data, file, context);
        case ActionType::showImage:
            return CheckText(TextUse::Image, data, file, context);
        case ActionType::launchMinigame:
            return CheckText(TextUse::Minigame, data, file, context);
        case ActionType::sendEvent:
            return CheckSendEvent(data, file, context);
        case ActionType::showQuestCompletion:
        case ActionType::endQuest:
        case ActionType::startNewQuest:
            // Looks in the manager's list, so a quest asset that loaded but is not listed counts
            // as missing.
            if (!content_.QuestNamed(data))
                Report(file, context, "no quest " + Quoted(data) + " in the quest manager");
            return;
        case ActionType::setObjectState:
            return CheckObjectState(data, file, context);
        case ActionType::earnAchievement: {
            const auto& ids = AchievementManager::availableAchievements;
            if (std::find(ids.begin(), ids.end(), data) == ids.end())
                Report(file, context, "no achievement " + Quoted(data) + " among the seven");
            return;
        }
        case ActionType::sendTrigger:
        case ActionType::setFlag:
        case ActionType::addPlayerPrefKey:
            return;  // any text will do; reachability looks at what waits for them
    }
}

void References::CheckSendEvent(const std::string& data, const std::string& file,
                                const std::string& context) {
    // "doorEvent|open" gives the channel "doorEvent" and the payload "open". Both "doorEvent" and
    // "doorEvent|" leave the payload empty, and so call for a channel raised without a text.
    auto [name, payload] = FirstTwoParts(data);
    const GameEvent* channel = nullptr;
    // Without a manager no channel can be found, and the event is reported as naming none.
    // Otherwise the first channel of that name is the one whose type is checked.
    if (content_.questManager)
        for (const host::Ref<GameEvent>& candidate : content_.questManager->specialUseEvents)
            if (candidate && candidate->name() == name) {
                channel = candidate.get();
                break;
            }
    if (!channel)
        return Report(file, context,
                      "no channel " + Quoted(name) + " in the quest manager's specialUseEvents");
    if (payload.empty() && !dynamic_cast<const BasicGameEvent*>(channel))
        return Report(
            file, context,
            "channel " + Quoted(name) + " is raised without a text, so it must be a BasicGameEvent");
    if (!payload.empty() && !dynamic_cast<const StringGameEvent*>(channel))
        return Report(file, context,
                      "channel " + Quoted(name) + " is raised with a text, so it must be a StringGameEvent");
    // Reached only when the channel exists and its type fits. One channel can pass its text on to
    // several uses, and the payload has to hold for each of them.
    for (TextUse use : content_.calls.ForwardedBy(name)) CheckText(use, payload, file, context);
}

void References::CheckObjectState(const std::string& data, const std::string& file,
                                  const std::string& context) {
    // Without a bar the state is empty, and an object then needs an entry for the empty state.
    auto [objectID, state] = FirstTwoParts(data);
    bool found = false;
    bool shown = false;
    content_.ForEach<ObjectStateChanger>([&](const ObjectFile&, const ObjectStateChanger& changer) {
        // Leaves only the visit to this component; the walk through the other scenes and templates
        // goes on.
        if (changer.objectID != objectID) return;
        found = true;
        // Several objects may share an id, and one that shows the state is enough. For "Lamp|on",
        // a Lamp with only an "off" entry leaves this false, and another Lamp with an "on" entry
        // makes it true.
        shown = shown || Shows(changer, state);
        if (dynamic_cast<const CharacterStateChanger*>(&changer)) CheckCharacterState(state, file, context);
    });
    // Tested before `shown`, so an unknown object gives one report and not a second about its
    // state.
    if (!found) return Report(file, context, "no state-driven object " + Quoted(objectID) + " in any scene");
    if (!shown)
        Report(file, context,
               "object " + Quoted(objectID) + " has no entry for the state " + Quoted(state) +
                   " (add one, with a null enabledObject to show nothing)");
}

}  // namespace checker
