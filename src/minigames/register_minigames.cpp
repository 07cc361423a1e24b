/*
 * Registers the minigames' component types with the host registry, each under a name and, where it
 * has operations, with a table from operation name to member function. RegisterMinigameTypes is
 * the entry point and runs three local helpers, for loading, the knife puzzle and the quiz,
 * against the same registry. The names are plain strings, so renaming a C++ method leaves them as
 * they are, while changing a string breaks whatever binds to it.
 */
#include "minigames/register_minigames.h"

#include "host/registry.h"
#include "minigames/destroy_me.h"
#include "minigames/knife_minigame.h"
#include "minigames/minigame_data.h"
#include "minigames/minigame_loader.h"
#include "minigames/quiz_answer_toggle.h"
#include "minigames/quiz_minigame.h"
#include "minigames/tool_card.h"

namespace {

void RegisterLoading(host::Registry& r) {
    // It has no operations to bind and is registered only so that the type is known by name.
    r.Component<MinigameData>("MinigameData");
    r.Component<DestroyMe>("DestroyMe").Op("Destroy", &DestroyMe::Destroy);
    r.Component<MinigameLoader>("MinigameLoader")
        .Op("LoadMinigame", &MinigameLoader::LoadMinigame)
        .Op("DestroyMinigame", &MinigameLoader::DestroyMinigame);
}

void RegisterKnife(host::Registry& r) {
    r.Component<KnifeMinigame>("KnifeMinigame")
        .Op("ClickedKnifeButton", &KnifeMinigame::ClickedKnifeButton)
        .Op("HandleTextBoxClosed", &KnifeMinigame::HandleTextBoxClosed);
    r.Component<ToolCard>("ToolCard").Op("MarkPicked", &ToolCard::MarkPicked);
}

void RegisterQuiz(host::Registry& r) {
    r.Component<QuizAnswerToggle>("QuizAnswerToggle")
        .Op("SetLabel", &QuizAnswerToggle::SetLabel)
        .Op("Reset", &QuizAnswerToggle::Reset)
        .Op("ToggleOn", &QuizAnswerToggle::ToggleOn)
        .Op("ToggleInteractable", &QuizAnswerToggle::ToggleInteractable)
        .Op("ToggleCorrectLabel", &QuizAnswerToggle::ToggleCorrectLabel)
        .Op("TurnOnXCross", &QuizAnswerToggle::TurnOnXCross)
        .Op("TurnOnCheckmark", &QuizAnswerToggle::TurnOnCheckmark);
    // The operation DestroyMe below is the quiz's own method, not the component type DestroyMe
    // that RegisterLoading registers; operation names are given per component.
    r.Component<QuizMinigame>("QuizMinigame")
        .Op("ClickedQuizCover", &QuizMinigame::ClickedQuizCover)
        .Op("ClickedNextButton", &QuizMinigame::ClickedNextButton)
        .Op("ClickedBackButton", &QuizMinigame::ClickedBackButton)
        .Op("ClickedSubmitButton", &QuizMinigame::ClickedSubmitButton)
        .Op("ClickedConfirmSubmissionButton", &QuizMinigame::ClickedConfirmSubmissionButton)
        .Op("ClickedCancelSubmissionButton", &QuizMinigame::ClickedCancelSubmissionButton)
        .Op("AdvanceFeedback", &QuizMinigame::AdvanceFeedback)
        .Op("AnswerSelected", &QuizMinigame::AnswerSelected)
        .Op("DestroyMe", &QuizMinigame::DestroyMe);
}

}  // namespace

void RegisterMinigameTypes(host::Registry& registry) {
    RegisterLoading(registry);
    RegisterKnife(registry);
    RegisterQuiz(registry);
}
