/*
 * Reads and writes object states through a linked dictionary asset, giving the default for ids
 * that have none. Starting a new game passes through the same linked assets, and one that is unset
 * is skipped without a message.
 */
#include "story/game_data.h"

#include "host/log.h"
#include "story/quest_manager.h"

namespace {

const char* const kNoDictionary = "GameData has no objectStateDict to store the state of ";

}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::UpdateObjectState(const std::string& objectID, const std::string& state) {
    if (!objectStateDict) {
        host::Log::Warning(kNoDictionary + objectID);
        return;
    }
    objectStateDict->Dictionary().Set(objectID, state);
}

std::string GameData::GetObjectState(const std::string& objectID) const {
    // Null stands for both a missing dictionary and an unknown id, so reading without a dictionary
    // gives the default silently.
    const std::string* state = objectStateDict ? objectStateDict->Dictionary().Find(objectID) : nullptr;
    return state ? *state : kDefaultObjectState;
}

void GameData::ResetGame() {
    if (dialogueData) dialogueData->LoadData();
    lastRoomEntered.clear();
    startedFirstGame = false;
    if (questManager) questManager->ResetAllQuests();
    if (objectStateDict) objectStateDict->Dictionary().Clear();
}
