/*
 * Gives the quiz one handle on a toggle and its review marks. The checkmark and the cross each
 * have a call that shows them but none that hides them alone, so Reset is what clears them between
 * questions.
 */
#include "minigames/quiz_answer_toggle.h"

#include "presentation/panel_parts.h"

void QuizAnswerToggle::Awake() { toggle = GetComponent<host::Toggle>(); }

void QuizAnswerToggle::SetLabel(const std::string& text) {
    if (label) label->SetText(text);
}

void QuizAnswerToggle::Reset() {
    if (toggle) toggle->SetIsOn(false);
    panel::SetVisible(correctLabel, false);
    panel::SetVisible(checkmark, false);
    panel::SetVisible(xcross, false);
}

// Without a toggle the answer counts as not selected.
bool QuizAnswerToggle::IsSelected() const { return toggle && toggle->isOn(); }

void QuizAnswerToggle::ToggleOn() {
    if (toggle) toggle->SetIsOn(true);
}

void QuizAnswerToggle::ToggleInteractable(bool on) {
    if (toggle) toggle->interactable = on;
}

void QuizAnswerToggle::ToggleCorrectLabel(bool on) { panel::SetVisible(correctLabel, on); }

void QuizAnswerToggle::TurnOnXCross() { panel::SetVisible(xcross, true); }

void QuizAnswerToggle::TurnOnCheckmark() { panel::SetVisible(checkmark, true); }
