/*
 * Reads the epilogue out line by line and ends at the buttons that lead away. Start shows the
 * first line, or only the menu button when there is no dialogue; each tap then completes the line
 * being typed or moves to the next. Lines with `kShowButton` are commands that reveal a button. A
 * null `currentDialogue` marks the end, after which taps bring no new line.
 */
#include "presentation/epilogue_script.h"

#include "host/device/application.h"
#include "host/log.h"
#include "presentation/markup.h"
#include "presentation/panel_parts.h"
#include "rooms/scene_changer.h"
#include "story/achievement_manager.h"
#include "story/deployment_settings.h"

namespace {

const char* const kQuest = "None";
const char* const kDialogueId = "epilogue";
const char* const kShowButton = "showButton|";
const char* const kSurvey = "survey";
const char* const kMenu = "menu";
const char* const kNoEpilogue = "EpilogueScript: no dialogue to play, showing the menu button: None|epilogue";
constexpr int kMenuSceneIndex = 0;

}  // namespace

void EpilogueScript::Start() {
    currentDialogue = dialogueData ? dialogueData->GetDialogue(kQuest, kDialogueId) : nullptr;
    if (!currentDialogue || currentDialogue->lines.empty()) return ShowWayOut();
    // Reading starts at the top, whatever position the dialogue object was left at.
    currentDialogue->currentLine = 0;
    // The first line is shown as it is written.
    line_.Show(textBoxLabel, currentDialogue->GetCurrentLine());
    panel::ShowLineIcons(moreTextIcon, dialogueCompleteIcon, currentDialogue->IsMoreText());
    panel::SetVisible(tapToContinueLabel, true);
    panel::SetVisible(surveryButton, false);
    panel::SetVisible(menuButton, false);
}

void EpilogueScript::AdvanceDialogue() {
    // A tap used up on completing the line being typed does not move the dialogue on.
    if (line_.CompleteOnTap()) return;
    panel::SetVisible(tapToContinueLabel, false);
    // Advance returns true when no line is left.
    if (!currentDialogue || currentDialogue->Advance()) {
        // The last line stays on screen.
        currentDialogue = nullptr;
        return;
    }
    const std::string line = currentDialogue->GetCurrentLine();
    if (markup::Has(line, kShowButton)) {
        // "showButton|survey" leaves "survey" for RevealButton. The nested call below then moves
        // on at once, so several commands in a row, and the line after them, all run on one tap.
        RevealButton(markup::Without(line, kShowButton));
        // A command line is never shown.
        AdvanceDialogue();
    } else {
        line_.Show(textBoxLabel, line);
    }
    // The nested call may have reached the end and cleared the pointer, so it is tested again
    // before use.
    if (currentDialogue)
        panel::ShowLineIcons(moreTextIcon, dialogueCompleteIcon, currentDialogue->IsMoreText());
}

void EpilogueScript::LaunchSurvery() {
    AchievementManager::AddEarnedAchievement(AchievementIds::completeForm);
    // A missing address has been logged by the settings.
    if (std::optional<std::string> address = DeploymentSettings::SurveyAddress())
        host::Application::OpenURL(*address);
}

void EpilogueScript::ReturnToMenu() {
    if (SceneChanger* changer = SceneChanger::Live(std::to_string(kMenuSceneIndex)))
        changer->LoadScene(kMenuSceneIndex, false, false, false);
}

void EpilogueScript::ShowWayOut() {
    host::Log::Error(kNoEpilogue);
    currentDialogue = nullptr;
    panel::SetVisible(moreTextIcon, false);
    panel::SetVisible(dialogueCompleteIcon, false);
    panel::SetVisible(tapToContinueLabel, false);
    panel::SetVisible(surveryButton, false);
    panel::SetVisible(menuButton, true);
}

void EpilogueScript::RevealButton(const std::string& which) {
    // A name that matches neither button reveals nothing, and the dialogue goes on.
    if (which == kSurvey) panel::SetVisible(surveryButton, true);
    if (which == kMenu) panel::SetVisible(menuButton, true);
}
