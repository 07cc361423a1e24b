#include "presentation/display_panel.h"

#include "presentation/panel_parts.h"

// A panel shown before its first frame (a dialogue started by an earlier Start) stays shown:
// closing it here without the allow-interaction raise would lock the room for good.
void DisplayPanel::Start() {
    if (open) return;
    panel::Play(showTween, false);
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
