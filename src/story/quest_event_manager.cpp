#include "story/quest_event_manager.h"

#include "host/log.h"

namespace {

const char* const kNoOpeningQuest = "No opening quest in the quest manager: ";
constexpr float kSettleSeconds = 1.0f;

}  // namespace

void QuestEventManager::Start() { StartRoutine(StartFirstGame()); }

void QuestEventManager::RunQuestTrigger(const std::string& trigger) { questManager->ProcessTrigger(trigger); }

void QuestEventManager::RestartAllQuests() {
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
    if (quests.empty() || !quests[0].quest) return host::Log::Warning(kNoOpeningQuest + questManager->name());
    questManager->StartQuest(quests[0].quest->questName);
}
