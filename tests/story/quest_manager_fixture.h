/*
 * Builds the world that the quest tests run in: a quest manager, its game data and object states,
 * and a listener on each event channel that writes what it hears to one journal. Tests describe
 * quests with the small item builders, add them through AddQuest, drive the manager, and compare
 * the journal, whose order shows the order in which the manager raised its events. The assets
 * belong to the global registry, which is emptied before and after each test, so the raw pointers
 * kept here hold only for the length of one test.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/asset_registry.h"
#include "host/scene_object.h"
#include "story/achievement_manager.h"
#include "story/game_data.h"
#include "story/game_event_listener.h"
#include "story/game_events.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/quest_manager_assets.h"
#include "story/scriptable_dictionary.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace storytest {

using ActionType = QuestItem::QuestItemAction::QuestItemActionType;
using Strings = std::vector<std::string>;

inline QuestItem::QuestItemAction Action(ActionType type, std::string data) {
    QuestItem::QuestItemAction action;
    action.action = type;
    action.data = std::move(data);
    return action;
}

// Only the common fields are set here; tests that need required flags or an objective assign them
// on the returned item.
inline QuestItem Item(std::string id, std::string startTrigger,
                      std::vector<QuestItem::QuestItemAction> actions = {}, bool repeatable = false) {
    QuestItem item;
    item.id = std::move(id);
    item.startTrigger = std::move(startTrigger);
    item.actions = std::move(actions);
    item.repeatable = repeatable;
    return item;
}

// Such an item can answer its trigger again and again, where a plain Item runs once and is then
// completed.
inline QuestItem Repeatable(std::string id, std::string startTrigger,
                            std::vector<QuestItem::QuestItemAction> actions = {}) {
    return Item(std::move(id), std::move(startTrigger), std::move(actions), true);
}

// A quest manager with every channel it raises, each heard by a listener that journals
// "tag payload" (or just "tag" for a basic channel); the game data and its object states are
// loaded too, and the data folder and stored settings are real and fresh.
class QuestWorld : public testsupport::EngineTest {
  protected:
    QuestWorld() {
        // The registry is shared by the whole process, so leftovers are dropped before assets with
        // the same fixed ids are added.
        host::AssetRegistry::Instance().UnloadAll();
        AchievementManager::LoadAchievements();
        manager = AddAsset<QuestManager>("QuestManager", 100);
        objectStates = AddAsset<ScriptableDictionary>("ObjectStates", 101);
        gameData = AddAsset<GameData>("GameData", 102);
        gameData->questManager = manager;
        gameData->objectStateDict = objectStates;
        manager->questStartedEvent = Heard<StringGameEvent>("started");
        manager->questEndedEvent = Heard<StringGameEvent>("ended");
        manager->showQuestDialogueEvent = Heard<StringGameEvent>("dialogue");
        manager->showQuestImageEvent = Heard<StringGameEvent>("image");
        manager->launchMinigameEvent = Heard<StringGameEvent>("minigame");
        manager->setQuestObjectiveEvent = Heard<StringGameEvent>("objective");
        manager->setObjectiveDetailsEvent = Heard<StringGameEvent>("details");
        manager->updateObjectStatesEvent = Heard<BasicGameEvent>("states");
        // A sendEvent action finds its channel in this list by asset name, and the channel's type
        // decides whether a payload is allowed: ShowSign needs one, the other two take none.
        manager->specialUseEvents = {Heard<BasicGameEvent>("ShakeCamera"), Heard<StringGameEvent>("ShowSign"),
                                     Heard<BasicGameEvent>("CloseSign")};
    }
    ~QuestWorld() override { host::AssetRegistry::Instance().UnloadAll(); }

    // A quest asset in the manager's list, its items named after it as a reset would.
    Quest* AddQuest(const std::string& name, std::vector<QuestItem> items, bool hideDiscovery = false) {
        // A fresh id for each call lets a test add a second quest of the same name, as the loops
        // that rebuild "Intro" for each case do.
        Quest* quest = AddAsset<Quest>(name, nextQuestId++);
        quest->questName = name;
        quest->hideDiscovery = hideDiscovery;
        // The name ends up in event payloads, for example "Intro|wakeUp" for a dialogue.
        for (QuestItem& item : items) item.questName = name;
        quest->questItems = std::move(items);
        auto container = std::make_shared<QuestManager::QuestContainer>();
        container->quest = quest;
        manager->quests.push_back(container);
        return quest;
    }

    // Lists names in the order of discovery, with a name repeated when its quest was started more
    // than once.
    std::vector<std::string> Discovered() const {
        std::vector<std::string> names;
        for (const auto& container : manager->discoveredQuests) names.push_back(container->quest->questName);
        return names;
    }

    // As a member it exists before the constructor body loads the achievements, and it is
    // destroyed only after the destructor body has unloaded the assets.
    testsupport::ScopedDataFolder dataFolder;
    QuestManager* manager = nullptr;
    ScriptableDictionary* objectStates = nullptr;
    GameData* gameData = nullptr;

  private:
    template <class Channel>
    Channel* Heard(const std::string& tag) {
        // The tag serves both as the asset's name and as the word written to the journal.
        auto* channel = AddAsset<Channel>(tag, nextChannelId++);
        host::SceneObject* object = host::SceneObject::Create(tag + "Listener");
        // The object stays inactive until the channel and the responses are set, so the listener
        // never becomes active half wired.
        object->SetActive(false);
        auto* listener = object->AddComponent<GameEventListener>();
        listener->gameEvent = channel;
        // Both responses are attached whatever the channel type; a basic channel leads to
        // "states", a string channel to something like "image door".
        listener->basicResponse.Add([this, tag] { journal.push_back(tag); });
        listener->stringResponse.Add(
            [this, tag](const std::string& value) { journal.push_back(tag + " " + value); });
        object->SetActive(true);
        return channel;
    }

    // Channels count from 200 and quests from 1000, clear of the ids 100 to 102 used in the
    // constructor. The initializers run before the constructor body, so Heard can already be
    // called there.
    int nextChannelId = 200;
    int nextQuestId = 1000;
};

}  // namespace storytest
