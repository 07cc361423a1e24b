#pragma once

#include "host/callbacks.h"
#include "host/component.h"

// Removes its object a while after being asked, running its authored events first (a fade, a
// sound). Each call runs the events again; the object goes once.
class DestroyMe : public host::Component {
  public:
    host::Callbacks<> eventsPreDestruction;
    float destructionDelay = 0;
    bool destructionStarted = false;

    template <class V>
    void Fields(V& v) {
        v("eventsPreDestruction", eventsPreDestruction);
        v("destructionDelay", destructionDelay);
    }

    void Destroy();
};
