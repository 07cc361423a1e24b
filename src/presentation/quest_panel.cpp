/*
 * Copies the quest manager's stored texts and mark onto the panel in Start, then takes later texts
 * through the two setters, which share SetLine. Show refreshes the progress line before the tween
 * brings the panel in, then sends the opened trigger and blocks interaction; Hide undoes the block
 * after the closed trigger.
 */
#include "presentation/quest_panel.h"

#include <algorithm>

#include "host/scene_manager.h"
#include "presentation/panel_parts.h"

namespace {

const char* const kOpened = "openedQuestPanel";
const char* const kClosed = "closedQuestPanel";
const char* const kFixesInThisRoom = "Fixes in this room: ";
const char* const kOf = " of ";
const char* const kAllDone = ", all done";

}  // namespace

// Writes the labels directly, not through SetLine, so restoring old texts does not light the mark.
// The last texts stay unset, so the first setter call lights it even for the same words.
void QuestPanel::Start() {
    if (!questManager) return;
    panel::SetVisible(notificationIcon, questManager->newQuestInfoAvailable);
    if (questObjectiveLabel) questObjectiveLabel->SetText(questManager->currentQuestObjective);
    if (objectiveDetailsLabel) objectiveDetailsLabel->SetText(questManager->currentObjectiveDetails);
}

void QuestPanel::Show() {
    ShowProgress();
    panel::SetVisible(notificationIcon, false);
    panel::SetVisible(tutorialTextObject, false);
    panel::Play(tween, true);
    panel::Raise(questTriggerEvent, kOpened);
    panel::Raise(preventInteractionEvent);
}

void QuestPanel::ShowProgress() {
    if (!progressLabel) return;
    const std::optional<int> done =
        questManager ? questManager->MinigamesCompletedIn(host::SceneManager::GetActiveScene().name())
                     : std::nullopt;
    // Without a manager, or without a count for the active scene, the label is cleared so no
    // earlier text remains.
    if (!done) return progressLabel->SetText("");
    const int needed = QuestManager::kMinigamesPerRoom;
    // The shown count is capped but the ending tests the raw one: if 3 were needed and 5 done, it
    // reads "Fixes in this room: 3 of 3, all done".
    progressLabel->SetText(kFixesInThisRoom + std::to_string(std::min(*done, needed)) + kOf +
                           std::to_string(needed) + (*done >= needed ? kAllDone : ""));
}

void QuestPanel::Hide() {
    panel::Play(tween, false);
    panel::Raise(questTriggerEvent, kClosed);
    panel::Raise(allowInteractionEvent);
}

void QuestPanel::SetQuestObjective(const std::string& objective) {
    SetLine(lastObjective, questObjectiveLabel, objective);
}

void QuestPanel::SetObjectiveDetails(const std::string& details) {
    SetLine(lastDetails, objectiveDetailsLabel, details);
}

void QuestPanel::EnableTutorialText() { panel::SetVisible(tutorialTextObject, true); }

void QuestPanel::SetLine(std::optional<std::string>& last, const host::Ref<host::Text>& label,
                         const std::string& text) {
    // Must compare before last is overwritten, or no change would ever be seen.
    if (last != text) panel::SetVisible(notificationIcon, true);
    last = text;
    if (label) label->SetText(text);
}
