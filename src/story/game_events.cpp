/*
 * Raises the channel without a payload, invoking basicResponse directly rather than through
 * OnEventRaised.
 */
#include "story/game_events.h"

void BasicGameEvent::Raise() {
    RaiseToListeners([](GameEventListener& listener) { listener.basicResponse.Invoke(); });
}
