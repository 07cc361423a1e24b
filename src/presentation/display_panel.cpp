#include "presentation/display_panel.h"

#include "presentation/panel_parts.h"

void DisplayPanel::Start() {
    panel::Play(showTween, false);
    open = false;
}

void DisplayPanel::Show() {
    if (open) return;
    panel::Play(showTween, true);
    panel::Raise(preventInteractionEvent);
    open = true;
}

void DisplayPanel::Hide() {
    if (!open) return;
    panel::Play(showTween, false);
    panel::Raise(allowInteractionEvent);
    open = false;
}
