/*
 * Switches the blocking collider on or off, and does nothing when none is assigned.
 */
#include "rooms/environment_click_blocker.h"

void EnvironmentClickBlocker::Toggle(bool on) {
    if (boxCollider) boxCollider->SetEnabled(on);
}
