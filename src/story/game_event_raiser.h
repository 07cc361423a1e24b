#pragma once

#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "story/game_events.h"

// Raises one basic channel when the UI or an animation asks.
class GameEventRaiser : public host::Component {
  public:
    host::Ref<BasicGameEvent> gameEvent;

    template <class V>
    void Fields(V& v) {
        v("gameEvent", gameEvent);
    }

    void RaiseEvent();
};

// Raises several basic channels, index 0 first.
class MultipleEventRaiser : public host::Component {
  public:
    std::vector<host::Ref<BasicGameEvent>> gameEvents;

    template <class V>
    void Fields(V& v) {
        v("gameEvents", gameEvents);
    }

    void RaiseEvents();
};

// Placed in scenes by authors; it has no fields and does nothing.
class GameEventSender : public host::Component {};
