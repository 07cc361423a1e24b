/*
 * Forwards taps to onInteract while interactable is set, and defines the pure virtual destructor,
 * which derived destructors still call.
 */
#include "rooms/interactable_object.h"

InteractableObject::~InteractableObject() = default;

void InteractableObject::OnTapRelease() {
    if (interactable) onInteract.Invoke(*this);
}
