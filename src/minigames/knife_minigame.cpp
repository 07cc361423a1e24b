/*
 * Turns a press on an answer into a card mark and a response, and the closing of the text box into
 * the solution. A press only stores the choice in lastSelection; HandleTextBoxClosed judges it
 * later. With a positive responseDelay a routine runs between press and response, and `answering`
 * holds off both a second routine and a close that comes too early.
 */
#include "minigames/knife_minigame.h"

#include "host/engine.h"
#include "host/log.h"
#include "minigames/minigame_completion.h"
#include "presentation/panel_parts.h"
#include "story/achievement_manager.h"
#include "story/game_event_raiser.h"

namespace {

const char* const kInteracted = "Interacted wtih button";
const char* const kMinigamesCounted = "Minigames: ";
// The whole apartment holds this many counted minigames.
constexpr int kCompletionistCount = 19;

}  // namespace

void KnifeMinigame::Start() { started = true; }

void KnifeMinigame::ClickedKnifeButton(int index) {
    host::Log::Info(kInteracted);
    // Cleared by solving, so a later press neither marks a card nor changes the selection.
    if (!canInteract) return;
    lastSelection = index;
    MarkCard(index);
    if (responseDelay <= 0) {
        panel::Raise(showTextBoxEvent, Response(index));
    } else if (!answering) {
        // A second press within the beat changes the answer; the one response shown is its.
        StartRoutine(AnswerAfterTheMark());
    }
}

void KnifeMinigame::MarkCard(int index) {
    if (index < 0 || index >= static_cast<int>(toolCards.size())) return;
    if (const host::Ref<ToolCard>& card = toolCards[static_cast<size_t>(index)])
        card->MarkPicked(index == correctIndex);
}

host::Routine KnifeMinigame::AnswerAfterTheMark() {
    answering = true;
    co_yield host::WaitForSeconds{responseDelay};
    answering = false;
    // Reads the selection after the wait: press 1, then 3 within the delay, and only
    // button3Response is raised.
    panel::Raise(showTextBoxEvent, Response(lastSelection));
}

const std::string& KnifeMinigame::Response(int index) const {
    switch (index) {
        case 0:
            return button0Response;
        case 1:
            return button1Response;
        case 2:
            return button2Response;
        case 3:
            return button3Response;
        default:
            return button4Response;
    }
}

void KnifeMinigame::HandleTextBoxClosed() {
    if (!started || answering || !canInteract || lastSelection != correctIndex) return;
    // Cleared before the events are raised, so a box closed by one of them cannot solve the puzzle
    // twice.
    canInteract = false;
    if (auto* finishing = GetComponent<MultipleEventRaiser>()) finishing->RaiseEvents();
    if (achievementEarning) CountTowardCompletionist();
}

void KnifeMinigame::CountTowardCompletionist() {
    const std::optional<int> count = MinigameCompletion::CountOnce(*gameObject());
    if (!count) return;
    host::Log::Info(kMinigamesCounted + std::to_string(*count));
    // The quiz raises the same stored count without checking it, so the count may already be past
    // 19 here, where a test for equality would miss.
    if (*count >= kCompletionistCount)
        AchievementManager::AddEarnedAchievement(AchievementIds::findAllQuestions);
}
