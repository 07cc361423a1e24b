#include "presentation/quest_panel.h"

#include "presentation/panel_parts.h"

namespace {

const char* const kOpened = "openedQuestPanel";
const char* const kClosed = "closedQuestPanel";

}  // namespace

void QuestPanel::Start() {
    if (!questManager) return;
    panel::SetVisible(notificationIcon, questManager->newQuestInfoAvailable);
    if (questObjectiveLabel) questObjectiveLabel->SetText(questManager->currentQuestObjective);
    if (objectiveDetailsLabel) objectiveDetailsLabel->SetText(questManager->currentObjectiveDetails);
}

void QuestPanel::Show() {
    panel::SetVisible(notificationIcon, false);
    panel::SetVisible(tutorialTextObject, false);
    panel::Play(tween, true);
    panel::Raise(questTriggerEvent, kOpened);
    panel::Raise(preventInteractionEvent);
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
    if (last != text) panel::SetVisible(notificationIcon, true);
    last = text;
    if (label) label->SetText(text);
}
