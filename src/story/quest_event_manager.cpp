#include "story/quest_event_manager.h"

#include "host/log.h"

namespace {

const char* const kNoOpeningQuest = "No opening quest in the quest manager: ";
const char* const kUnset = "QuestEventManager without its game data or quest manager on ";
constexpr float kSettleSeconds = 1.0f;

}  // namespace

// A scene authored without its references must not take the game down with it.
bool QuestEventManager::Ready() const {
    if (gameData && questManager) return true;
    host::Log::Error(kUnset + gameObject()->Path());
    return false;
}

void QuestEventManager::Start() {
    if (Ready()) StartRoutine(StartFirstGame());
}

void QuestEventManager::RunQuestTrigger(const std::string& trigger) {
    if (Ready()) questManager->ProcessTrigger(trigger);
}

void QuestEventManager::RestartAllQuests() {
    if (!Ready()) return;
    gameData->ResetGame();
    gameData->startedFirstGame = true;
    StartOpeningQuest();
}

// A continued game has started its opening quest already, in the run that saved it.
host::Routine QuestEventManager::StartFirstGame() {
    if (gameData->startedFirstGame) co_return;
    gameData->startedFirstGame = true;
    StartOpeningQuest();
    co_yield host::WaitForSeconds{kSettleSeconds};
}

void QuestEventManager::StartOpeningQuest() {
    auto& quests = questManager->quests;
    if (quests.empty() || !quests[0] || !quests[0]->quest)
        return host::Log::Warning(kNoOpeningQuest + questManager->name());
    questManager->StartQuest(quests[0]->quest->questName);
}
