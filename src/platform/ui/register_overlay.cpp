#include "platform/ui/register_overlay.h"

#include "host/registry.h"
#include "platform/ui/cover_panels.h"
#include "platform/ui/overlay_fade_controller.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/simple_panel.h"
#include "platform/ui/vask_message_banner.h"

namespace {

using namespace Corvane::Quorbit::UI;

void RegisterPanels(host::Registry& r) {
    r.Component<SimplePanel>("SimplePanel")
        .Op("Show", &SimplePanel::Show)
        .Op("Hide", &SimplePanel::Hide)
        .Op("Toggle", &SimplePanel::Toggle);
    r.Component<LoadingPanel>("LoadingPanel").Op("Show", &LoadingPanel::Show).Op("Hide", &LoadingPanel::Hide);
    r.Component<ErrorPanel>("ErrorPanel").Op("Show", &ErrorPanel::Show).Op("Hide", &ErrorPanel::Hide);
    r.Component<VaskMessageBanner>("VaskMessageBanner").Op("Hide", &VaskMessageBanner::Hide);
}

void RegisterControls(host::Registry& r) {
    r.Component<OverlayFadeController>("OverlayFadeController")
        .Op("Darken", &OverlayFadeController::Darken)
        .Op("Undarken", &OverlayFadeController::Undarken);
    r.Component<Vask_Darkener>("Vask_Darkener")
        .Op("Darken", &Vask_Darkener::Darken)
        .Op("UnDarken", &Vask_Darkener::UnDarken);
    r.Component<AlphaSetsInteractable>("AlphaSetsInteractable");
    r.Component<QuorbitButton>("QuorbitButton")
        .Op("SetTouchable", &QuorbitButton::SetTouchable)
        .Op("SetInitialsText", &QuorbitButton::SetInitialsText)
        .Op("ShowInitials", &QuorbitButton::ShowInitials)
        .Op("HideInitials", &QuorbitButton::HideInitials)
        .Op("PlayAppearAnimation", &QuorbitButton::PlayAppearAnimation)
        .Op("PlayDisappearAnimation", &QuorbitButton::PlayDisappearAnimation);
}

}  // namespace

void RegisterOverlayTypes(host::Registry& registry) {
    RegisterPanels(registry);
    RegisterControls(registry);
}
