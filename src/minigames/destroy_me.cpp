#include "minigames/destroy_me.h"

#include "host/engine.h"

void DestroyMe::Destroy() {
    destructionStarted = true;
    StartRoutine(DestroyAfterDelay());
}

host::Routine DestroyMe::DestroyAfterDelay() {
    eventsPreDestruction.Invoke();
    co_yield host::WaitForSeconds{destructionDelay};
    host::Destroy(gameObject());
}
