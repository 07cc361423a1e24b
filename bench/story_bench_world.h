/*
 * Builds a synthetic story in the process-wide asset registry and takes it down again when the
 * object goes. The constructor registers the manager, the object states and the game data, links
 * them, adds the quests, then loads the flags and starts each quest by name. The registry owns all
 * of these assets; the public pointers only borrow them and are dead once the destructor has run.
 * Ids are fixed, so two worlds would clash in the registry.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "host/log.h"
#include "story/game_data.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/scriptable_dictionary.h"

// A story of `quests` discovered quests of `items` items each and `flags` flags set, in the run's
// asset registry. Every item waits for a trigger nobody sends, needs one of the flags to start
// and a flag nobody sets to end, so triggers and flags evaluate everything and select nothing.
class StoryBenchWorld {
  public:
    // With any items, flags must be at least 1, because Item takes a remainder by it.
    StoryBenchWorld(int quests, int items, int flags) {
        host::Log::SetStderr(false);
        auto& registry = host::AssetRegistry::Instance();
        manager = registry.Add(Named(std::make_unique<QuestManager>(), "QuestManager", 1));
        objectStates = registry.Add(Named(std::make_unique<ScriptableDictionary>(), "ObjectStates", 2));
        gameData = registry.Add(Named(std::make_unique<GameData>(), "GameData", 3));
        gameData->questManager = manager;
        gameData->objectStateDict = objectStates;
        for (int q = 0; q < quests; ++q) {
            std::string name = "Quest" + std::to_string(q);
            // Quest ids start at 100, clear of the 1 to 3 used above.
            Quest* quest = registry.Add(Named(std::make_unique<Quest>(), name, 100 + q));
            quest->questName = name;
            quest->questObjective = "Objective of " + name;
            // Items are numbered across the whole story: with 4 items a quest, item 1 of Quest2 is
            // number 2 * 4 + 1 = 9, which keeps its trigger name unique.
            for (int i = 0; i < items; ++i) quest->questItems.push_back(Item(name, q * items + i, flags));
            auto container = std::make_shared<QuestManager::QuestContainer>();
            container->quest = quest;
            manager->quests.push_back(container);
        }
        QuestManagerData progress;
        for (int f = 0; f < flags; ++f) progress.questFlags.push_back("flag" + std::to_string(f));
        manager->LoadQuestManagerData(progress);
        for (auto& container : manager->quests) manager->StartQuest(container->quest->questName);
        for (int s = 0; s < 50; ++s) gameData->UpdateObjectState("object" + std::to_string(s), "state");
    }
    // Unloads the whole registry, including assets that came from elsewhere.
    ~StoryBenchWorld() {
        host::AssetRegistry::Instance().UnloadAll();
        host::Log::SetStderr(true);
    }

    QuestManager* manager = nullptr;
    ScriptableDictionary* objectStates = nullptr;
    GameData* gameData = nullptr;

  private:
    template <class T>
    static std::unique_ptr<T> Named(std::unique_ptr<T> asset, const std::string& name, int id) {
        asset->SetName(name);
        asset->SetInstanceID(id);
        return asset;
    }

    static QuestItem Item(const std::string& quest, int n, int flags) {
        using Type = QuestItem::QuestItemAction::QuestItemActionType;
        QuestItem item;
        item.questName = quest;
        item.id = quest + "_item" + std::to_string(n);
        item.startTrigger = "waitFor" + std::to_string(n);
        // Start flags are shared in rotation: with 10 flags, item 23 needs flag3.
        item.requiredFlagsToStart = {"flag" + std::to_string(n % flags)};
        item.requiredFlagsToEnd = {"never" + std::to_string(n)};
        item.objective = "Details of step " + std::to_string(n);
        item.actions = {{Type::showDialogue, "dialogue" + std::to_string(n)},
                        {Type::setFlag, item.id + "Seen"}};
        return item;
    }
};
