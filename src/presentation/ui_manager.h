#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"

// Holds a short pause after each accepted tap on a panel, so a quick double tap does not skip a
// line. One per scene that has panels.
class UIManager : public host::Component {
  public:
    float uiInteractionDelay = 0;
    // Must start true: a false start refuses every ordinary tap.
    bool canInteract = true;

    template <class V>
    void Fields(V& v) {
        v("uiInteractionDelay", uiInteractionDelay);
        v("canInteract", canInteract);
    }

    // Each call pauses on its own and none is cancelled, so the first to end frees the taps.
    void PauseInteraction();

    // A panel's tap gate: finds the scene's manager when `known` has none, refuses an ordinary tap
    // during a pause, and starts a new pause for every tap it lets through. Without a manager in
    // the scene every tap passes and nothing pauses.
    static bool AcceptTap(host::Ref<UIManager>& known, bool overrideBlock);

    // Switching the object off ends its pauses with their routines, so it frees the taps too.
    void OnDisable() override;

  private:
    host::Routine Pause();

    bool pausing_ = false;
};
