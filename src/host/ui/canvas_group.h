#pragma once

#include "host/component.h"

namespace host {

// What the canvas groups above a UI object allow, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades and switches a whole UI subtree: its alpha multiplies every colour below it, and its
// controls take no input while interactable is off, nor catch taps while blocksRaycasts is off.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the groups above this one from counting.
    bool ignoreParentGroups = false;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }

    // The enabled groups on `object` and its parents, nested: alphas multiply, the switches must
    // all be on, and a group that ignores its parents ends the walk.
    static GroupState Combined(const SceneObject& object);
};

}  // namespace host
