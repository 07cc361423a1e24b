/*
 * Binds the presentation components and the methods callable on them to string names in the host
 * registry. RegisterPresentationTypes is the entry point; it passes one registry through three
 * local helpers, each covering its own set of types. In a helper, Component names a type and the
 * Op calls chained to it name that type's methods. The strings stand apart from the method
 * pointers, so renaming a method in C++ leaves its registered name as it was.
 */
#include "presentation/register_presentation.h"

#include "host/registry.h"
#include "presentation/celebration.h"
#include "presentation/confirmation_box.h"
#include "presentation/ending_card.h"
#include "presentation/epilogue_script.h"
#include "presentation/image_display_panel.h"
#include "presentation/quest_panel.h"
#include "presentation/quest_started_popup.h"
#include "presentation/settings_panel.h"
#include "presentation/simple_text_box.h"
#include "presentation/text_display_panel.h"
#include "presentation/ui_manager.h"

namespace {

void RegisterPanels(host::Registry& r) {
    // AcceptTap has no operation: it is a static gate that a panel such as TextDisplayPanel calls
    // directly, passing its own manager reference.
    r.Component<UIManager>("UIManager").Op("PauseInteraction", &UIManager::PauseInteraction);
    // OnTap keeps its overrideBlock argument here, so the caller decides: false for an ordinary
    // tap, true to pass the pause and the open check.
    r.Component<TextDisplayPanel>("TextDisplayPanel")
        .Op("ShowText", &TextDisplayPanel::ShowText)
        .Op("StartDialogue", &TextDisplayPanel::StartDialogue)
        .Op("OnTap", &TextDisplayPanel::OnTap)
        .Op("Show", &TextDisplayPanel::Show)
        .Op("Hide", &TextDisplayPanel::Hide);
    r.Component<ImageDisplayPanel>("ImageDisplayPanel")
        .Op("ShowImage", &ImageDisplayPanel::ShowImage)
        .Op("ShowImageFromDialogue", &ImageDisplayPanel::ShowImageFromDialogue)
        .Op("OnTap", &ImageDisplayPanel::OnTap)
        .Op("Show", &ImageDisplayPanel::Show)
        .Op("Hide", &ImageDisplayPanel::Hide);
    // CompleteOnTap is left to C++ callers, as its result tells the box's owner whether the tap
    // was used up.
    r.Component<SimpleTextBox>("SimpleTextBox")
        .Op("ShowText", &SimpleTextBox::ShowText)
        .Op("Hide", &SimpleTextBox::Hide);
    r.Component<ConfirmationBox>("ConfirmationBox")
        .Op("Ask", &ConfirmationBox::Ask)
        .Op("Confirm", &ConfirmationBox::Confirm)
        .Op("Cancel", &ConfirmationBox::Cancel);
    r.Component<Celebration>("Celebration").Op("Celebrate", &Celebration::Celebrate);
    // The two volume operations take slider steps, not percent: 7 means 70%. Refresh has no
    // operation, because Show and the operations that change a setting run it themselves.
    r.Component<SettingsPanel>("SettingsPanel")
        .Op("Show", &SettingsPanel::Show)
        .Op("Hide", &SettingsPanel::Hide)
        .Op("SetMusicVolume", &SettingsPanel::SetMusicVolume)
        .Op("SetEffectsVolume", &SettingsPanel::SetEffectsVolume)
        .Op("NextTextSpeed", &SettingsPanel::NextTextSpeed)
        .Op("ToggleTextSize", &SettingsPanel::ToggleTextSize)
        .Op("ToggleReduceMotion", &SettingsPanel::ToggleReduceMotion)
        .Op("ToggleLanguage", &SettingsPanel::ToggleLanguage)
        .Op("ToggleReadAloud", &SettingsPanel::ToggleReadAloud);
}

void RegisterQuestDisplay(host::Registry& r) {
    r.Component<QuestPanel>("QuestPanel")
        .Op("Show", &QuestPanel::Show)
        .Op("Hide", &QuestPanel::Hide)
        .Op("SetQuestObjective", &QuestPanel::SetQuestObjective)
        .Op("SetObjectiveDetails", &QuestPanel::SetObjectiveDetails)
        .Op("EnableTutorialText", &QuestPanel::EnableTutorialText);
    r.Component<QuestStartedPopup>("QuestStartedPopup")
        .Op("SetText", &QuestStartedPopup::SetText)
        .Op("Show", &QuestStartedPopup::Show)
        .Op("Tapped", &QuestStartedPopup::Tapped);
}

void RegisterEpilogue(host::Registry& r) {
    // These strings repeat the method names letter for letter, LaunchSurvery included.
    r.Component<EpilogueScript>("EpilogueScript")
        .Op("AdvanceDialogue", &EpilogueScript::AdvanceDialogue)
        .Op("LaunchSurvery", &EpilogueScript::LaunchSurvery)
        .Op("ReturnToMenu", &EpilogueScript::ReturnToMenu);
    r.Component<EndingCard>("EndingCard").Op("Refresh", &EndingCard::Refresh);
}

}  // namespace

// A new component type needs its own Component call in one of these helpers.
void RegisterPresentationTypes(host::Registry& registry) {
    RegisterPanels(registry);
    RegisterQuestDisplay(registry);
    RegisterEpilogue(registry);
}
