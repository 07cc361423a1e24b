#pragma once

#include "host/callbacks.h"
#include "host/component.h"

namespace host {

// A control the player works. It takes input while it is live, interactable, and inside canvas
// groups that are all interactable.
class Selectable : public Component {
  public:
    bool interactable = true;

    bool IsInteractable() const;

    // Buttons and toggles answer a click; a tap on any other control goes on to its parents.
    virtual bool AnswersClicks() const { return false; }
    // The player's click; does nothing unless the control takes input.
    virtual void Click() {}
};

// Runs onClick when clicked.
class Button : public Selectable {
  public:
    Callbacks<> onClick;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("onClick", onClick);
    }

    bool AnswersClicks() const override { return true; }
    void Click() override;
};

}  // namespace host
