// Feeds arbitrary bytes to the game saver's loader as one of its files. The first byte picks the
// file (the quest manager's, a quest's, the game data, the object states or the commit record),
// the rest is its text. A load must either succeed or change nothing; any crash or any change
// after a refused load is a fault.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/serializer.h"
#include "story/game_data.h"
#include "story/game_saver.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/quest_manager_assets.h"
#include "story/scriptable_dictionary.h"

namespace {

using storytest::AddAsset;

QuestItem Item(const std::string& id, const std::string& trigger) {
    QuestItem item;
    item.id = id;
    item.startTrigger = trigger;
    item.requiredFlagsToStart = {"awake"};
    item.actions = {{QuestItem::QuestItemAction::QuestItemActionType::setFlag, id + "Done"}};
    return item;
}

// A small story, played a little and saved once; its files are the inputs' starting point.
class FuzzWorld {
  public:
    FuzzWorld() {
        host::Log::SetStderr(false);
        static std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        folder += "/orrin-fuzz-XXXXXX";
        if (!::mkdtemp(folder.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        host::Files::SetDataFolder(folder);
        manager = AddAsset<QuestManager>("QuestManager", 1);
        auto* states = AddAsset<ScriptableDictionary>("ObjectStates", 2);
        auto* data = AddAsset<GameData>("GameData", 3);
        data->questManager = manager;
        data->objectStateDict = states;
        for (int q = 0; q < 2; ++q) {
            Quest* quest = AddAsset<Quest>("Quest" + std::to_string(q), 10 + q);
            quest->questName = quest->name();
            quest->questItems = {Item("a" + std::to_string(q), "go"), Item("b" + std::to_string(q), "")};
            auto container = std::make_shared<QuestManager::QuestContainer>();
            container->quest = quest;
            manager->quests.push_back(container);
        }
        manager->ProcessFlag("awake");
        manager->StartQuest("Quest0");
        manager->ProcessTrigger("go");
        data->UpdateObjectState("lamp", "on");
        saver.saveFileName = "fuzz";
        saver.questManager = manager;
        saver.gameData = data;
        saver.objectStates = states;
        saver.SaveGame();
        paths = {saver.QuestManagerPath(),
                 saver.QuestPath(*manager->quests[0]->quest),
                 saver.QuestPath(*manager->quests[1]->quest),
                 saver.GameDataPath(),
                 saver.ObjectStatesPath(),
                 saver.CommitPath()};
        for (const std::string& path : paths) saved.push_back(host::Files::ReadAll(path).value_or(""));
    }

    // A value in every saved asset that its file replaces, so applying any file shows.
    void MarkUnsaved() {
        const std::string unsaved = "unsaved";
        manager->currentObjectiveDetails = unsaved;
        for (auto& container : manager->quests) container->quest->questObjective = unsaved;
        saver.gameData->currentRoom = unsaved;
        saver.objectStates->Dictionary().Set(unsaved, unsaved);
    }

    std::string State() {
        std::string state = host::ToJson(*saver.gameData) + host::ToJson(*saver.objectStates);
        QuestManagerData snapshot = manager->GetQuestManagerData();
        state += host::ToJson(snapshot);
        for (auto& container : manager->quests) state += host::ToJson(*container->quest);
        return state;
    }

    QuestManager* manager = nullptr;
    GameSaver saver;
    std::vector<std::string> paths;
    std::vector<std::string> saved;
    size_t damaged = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld& world = *new FuzzWorld();
    if (size == 0) return 0;
    // Only the file the last input replaced needs its saved text back.
    host::Files::WriteAll(world.paths[world.damaged], world.saved[world.damaged]);
    world.damaged = data[0] % world.paths.size();
    host::Files::WriteAll(world.paths[world.damaged],
                          std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    world.MarkUnsaved();
    std::string before = world.State();
    if (!world.saver.LoadGame() && world.State() != before) __builtin_trap();
    return 0;
}
