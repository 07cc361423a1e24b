#pragma once

#include "host/callbacks.h"
#include "host/component.h"
#include "host/math.h"

namespace host {

// A control the player works. It takes input while it is live, interactable, and inside canvas
// groups that are all interactable.
class Selectable : public Component {
  public:
    bool interactable = true;

    bool IsInteractable() const;

    // Buttons, toggles, input fields and sliders answer a tap; a tap on any other control goes on
    // to its parents.
    virtual bool AnswersClicks() const { return false; }
    // The player's click; does nothing unless the control takes input.
    virtual void Click() {}
    // A tap at `screen` (screen pixels): a click, for a control that does not care where.
    virtual void Tap(Vector2 /*screen*/) { Click(); }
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
