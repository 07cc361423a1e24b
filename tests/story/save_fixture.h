/*
 * Builds a small story with a game saver wired to its manager, game data and object states, and
 * offers helpers that make progress and capture it. State renders the assets in memory, while
 * ReadSaveFiles reads the files on disk, so a test can compare either side around a save or load.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/scene_object.h"
#include "host/serializer.h"
#include "story/game_saver.h"
#include "story/quest_manager_fixture.h"

namespace storytest {

// A story with an opening quest and one that is never started, and the game saver of the run,
// saving as "orrin" in the fresh data folder.
class SaveWorld : public QuestWorld {
  protected:
    SaveWorld() {
        // Must be added first: the save tests expect Intro to have instance id 1000 and Later
        // 1001, which also name their files.
        intro =
            AddQuest("Intro", {Item("wake", "onReceive", {Action(ActionType::setObjectState, "bed|made")}),
                               Item("lamp", "interactWith_lamp", {Action(ActionType::setFlag, "lit")}),
                               Item("door", "interactWith_door")});
        later = AddQuest("Later", {Item("call", "phone")});
        // The saver's first-frame work, such as removing leftovers, waits until a test calls Step.
        saver = host::SceneObject::Create("GameSaver")->AddComponent<GameSaver>();
        saver->saveFileName = "orrin";
        saver->questManager = manager;
        saver->gameData = gameData;
        saver->objectStates = objectStates;
    }

    // Progress in every part of the saved state.
    void PlayAWhile() {
        // Leaves the flags wakeCompleted, lampCompleted, lit, lit: starting completes "wake", the
        // trigger completes "lamp" and sets "lit", and the explicit flag repeats it.
        manager->StartQuest("Intro");
        manager->ProcessTrigger("interactWith_lamp");
        manager->ProcessFlag("lit");
        manager->CompletedImportantMinigame("Kitchen");
        manager->currentObjectiveDetails = "Find the charger";
        gameData->startedFirstGame = true;
        gameData->currentRoom = "Kitchen";
        gameData->lastRoomEntered = "Bedroom";
        gameData->UpdateObjectState("lamp", "on");
    }

    // Every saved asset as JSON, to compare whole states.
    std::string State() {
        QuestManagerData snapshot = manager->GetQuestManagerData();
        std::string state = host::ToJson(snapshot);
        // Walks the full quest list, not only the discovered quests, so a quest never started is
        // compared too.
        for (auto& container : manager->quests) state += host::ToJson(*container->quest);
        return state + host::ToJson(*gameData) + host::ToJson(*objectStates);
    }

    std::vector<std::string> SaveFiles() const {
        // Five paths with the two quests here. The crash tests depend on this order: index 0 is
        // the manager's file. The commit record is not included.
        std::vector<std::string> paths = {saver->QuestManagerPath()};
        for (const auto& container : manager->quests) paths.push_back(saver->QuestPath(*container->quest));
        paths.push_back(saver->GameDataPath());
        paths.push_back(saver->ObjectStatesPath());
        return paths;
    }

    std::map<std::string, std::string> ReadSaveFiles() const {
        std::map<std::string, std::string> texts;
        // A file that cannot be read counts as empty text.
        for (const std::string& path : SaveFiles()) texts[path] = host::Files::ReadAll(path).value_or("");
        return texts;
    }

    Quest* intro = nullptr;
    Quest* later = nullptr;
    GameSaver* saver = nullptr;
};

}  // namespace storytest
