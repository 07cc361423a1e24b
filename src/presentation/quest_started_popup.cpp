/*
 * Keeps interaction blocked while a quest message is up: Show raises the prevent channel before
 * the tween starts, and Tapped raises the allow channel last, after the dismissal trigger. Show
 * leaves the label alone, so SetText has to come first.
 */
#include "presentation/quest_started_popup.h"

#include "presentation/panel_parts.h"

namespace {

const char* const kDismissed = "questPopupDismissed";

}  // namespace

void QuestStartedPopup::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

void QuestStartedPopup::Show() {
    panel::Raise(preventInteractionEvent);
    panel::Play(tween, true);
}

void QuestStartedPopup::Tapped() {
    panel::Play(tween, false);
    panel::Raise(questTriggerEvent, kDismissed);
    panel::Raise(allowInteractionEvent);
}
