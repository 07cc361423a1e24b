/*
 * Flips toggles and keeps a group to one on. The group holds no member list: it searches the
 * engine's live toggles each time for those that refer to it. A toggle turning on has the group
 * switch the others off through their own setters.
 */
#include "host/ui/toggle.h"

#include "host/engine.h"

namespace host {

namespace {

template <typename F>
void ForEachMember(const ToggleGroup& group, F&& visit) {
    for (Toggle* toggle : Engine::Current().FindComponents<Toggle>())
        if (toggle->group == &group && toggle->IsActiveAndEnabled()) visit(*toggle);
}

}  // namespace

bool ToggleGroup::AnyOnBesides(const Toggle& besides) const {
    bool any = false;
    ForEachMember(*this, [&](Toggle& toggle) { any = any || (&toggle != &besides && toggle.isOn()); });
    return any;
}

void ToggleGroup::NotifyToggleOn(const Toggle& on, bool notify) {
    ForEachMember(*this, [&](Toggle& toggle) {
        if (&toggle == &on) return;
        if (notify) {
            toggle.SetIsOn(false);
        } else {
            toggle.SetIsOnWithoutNotify(false);
        }
    });
}

void Toggle::Click() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

ToggleGroup* Toggle::LiveGroup() const {
    ToggleGroup* live = group.get();
    return live && live->IsActiveAndEnabled() && IsActiveAndEnabled() ? live : nullptr;
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* live = LiveGroup();
    // The last one on stays on.
    if (live && !on && !live->allowSwitchOff && !live->AnyOnBesides(*this)) return;
    // Stored before the others are told: switching them off asks AnyOnBesides, which must find
    // this one on, or a group without allowSwitchOff would keep them on.
    isOn_ = on;
    if (live && on) live->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

}  // namespace host
