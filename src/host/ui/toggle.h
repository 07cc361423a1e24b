#pragma once

#include "host/callbacks.h"
#include "host/ref.h"
#include "host/ui/selectable.h"

namespace host {

class Toggle;

// Keeps at most one of its live toggles on; unless allowSwitchOff, the one that is on stays on
// when the player taps it again.
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    template <class V>
    void Fields(V& v) {
        v("allowSwitchOff", allowSwitchOff);
    }

  private:
    friend class Toggle;
    bool AnyOnBesides(const Toggle& besides) const;
    // Turns every other toggle of the group off.
    void NotifyToggleOn(const Toggle& on, bool notify);
};

// An on/off switch; a click flips it. onValueChanged is raised with the new value whenever the
// value changes, also when code changes it.
class Toggle : public Selectable {
  public:
    Ref<ToggleGroup> group;
    Callbacks<bool> onValueChanged;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("isOn", isOn_);
        v("group", group);
        v("onValueChanged", onValueChanged);
    }

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    bool AnswersClicks() const override { return true; }
    void Click() override;

  private:
    void Set(bool on, bool notify);
    // The group when it and this toggle are both live.
    ToggleGroup* LiveGroup() const;

    bool isOn_ = false;
};

}  // namespace host
