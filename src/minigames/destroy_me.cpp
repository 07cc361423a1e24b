#include "minigames/destroy_me.h"

#include "host/engine.h"

// The engine's delayed destruction rather than a routine of this object: an event that switches
// the object off would end such a routine, and the object would never go.
void DestroyMe::Destroy() {
    destructionStarted = true;
    eventsPreDestruction.Invoke();
    host::Destroy(gameObject(), destructionDelay);
}
