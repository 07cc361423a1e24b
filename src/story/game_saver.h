#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "story/game_data.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/save_set.h"
#include "story/scriptable_dictionary.h"

// Writes the story's progress (the quest manager's snapshot, every quest, the game data and the
// object states) to JSON files in the data folder and reads it back. One lives for the run.
//
// The files are written as one set (see SaveSet), so a save cut short never leaves old and new
// files mixed. A load reads and checks every file before it changes anything.
class GameSaver : public host::Component {
  public:
    // The one live game saver; a later copy destroys its scene object.
    static inline host::Ref<GameSaver> instance;

    std::string saveFileName;
    host::Ref<QuestManager> questManager;
    host::Ref<GameData> gameData;
    host::Ref<ScriptableDictionary> objectStates;

    template <class V>
    void Fields(V& v) {
        v("saveFileName", saveFileName);
        v("questManager", questManager);
        v("gameData", gameData);
        v("objectStates", objectStates);
    }

    void Awake() override;
    void Start() override;

    // Whether the quest-manager file exists (after finishing a save that was cut short).
    bool SaveDataExists();
    // False, and logged, when the save could not be written; the previous save is then kept whole.
    bool SaveGame();
    // False, and logged with the file at fault, when any file is missing or refused; nothing has
    // been changed then.
    bool LoadGame();

    // ---- The files, under the data folder.
    std::string BasePath() const;
    std::string QuestManagerPath() const;
    std::string QuestPath(const Quest& quest) const;
    std::string GameDataPath() const;
    std::string ObjectStatesPath() const;
    std::string CommitPath() const;

  private:
    bool HasItsAssets() const;
    SaveSet SaveFiles() const { return SaveSet(CommitPath()); }
};
