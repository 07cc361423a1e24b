/*
 * Lets a click through to onClick only while the button and its canvas groups are interactable.
 */
#include "host/ui/selectable.h"

#include "host/ui/canvas_group.h"

namespace host {

bool Selectable::IsInteractable() const {
    return IsActiveAndEnabled() && interactable && CanvasGroup::Combined(*gameObject()).interactable;
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace host
