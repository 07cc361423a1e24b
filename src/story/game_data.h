#pragma once

#include <string>

#include "host/ref.h"
#include "story/dialogue_data.h"
#include "story/scriptable_dictionary.h"
#include "story/singleton_scriptable_object.h"

class QuestManager;

// The state of an object that has none stored.
inline constexpr char kDefaultObjectState[] = "default";

// Where the player is in the story beyond the quests: rooms, the opening quest, object states.
// Defined in game_data.cpp (ResetGame included), which sees the whole QuestManager.
class GameData : public host::DataAssetFields<GameData, SingletonScriptableObject<GameData>> {
  public:
    GameData();
    ~GameData() override;

    std::string currentRoom;
    std::string lastRoomEntered;
    bool startedFirstGame = false;
    host::Ref<QuestManager> questManager;
    host::Ref<DialogueData> dialogueData;
    host::Ref<ScriptableDictionary> objectStateDict;

    template <class V>
    void Fields(V& v) {
        v("currentRoom", currentRoom);
        v("lastRoomEntered", lastRoomEntered);
        v("startedFirstGame", startedFirstGame);
        v("questManager", questManager);
        v("dialogueData", dialogueData);
        v("objectStateDict", objectStateDict);
    }

    // Stores the state, adding the object id if it is new.
    void UpdateObjectState(const std::string& objectID, const std::string& state);
    // The stored state, or kDefaultObjectState when none is stored.
    std::string GetObjectState(const std::string& objectID) const;
    // A new game: dialogues reloaded, last room and opening quest forgotten, every quest reset,
    // every object state removed. currentRoom and the save files stay.
    void ResetGame();
};
