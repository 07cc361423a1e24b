#include "minigames/knife_minigame.h"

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
    if (!canInteract) return;
    lastSelection = index;
    panel::Raise(showTextBoxEvent, Response(index));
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
    if (!started || !canInteract || lastSelection != correctIndex) return;
    canInteract = false;
    if (auto* finishing = GetComponent<MultipleEventRaiser>()) finishing->RaiseEvents();
    if (achievementEarning) CountTowardCompletionist();
}

void KnifeMinigame::CountTowardCompletionist() {
    const std::optional<int> count = MinigameCompletion::CountOnce(*gameObject());
    if (!count) return;
    host::Log::Info(kMinigamesCounted + std::to_string(*count));
    if (*count >= kCompletionistCount)
        AchievementManager::AddEarnedAchievement(AchievementIds::findAllQuestions);
}
