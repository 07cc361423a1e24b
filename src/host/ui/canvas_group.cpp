/*
 * Folds the canvas groups from an object up to its root into one state, starting from fully
 * visible and usable.
 */
#include "host/ui/canvas_group.h"

namespace host {

GroupState CanvasGroup::Combined(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* at = &object; at; at = at->parent()) {
        bool ignoreParents = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on this same object still count.
        if (ignoreParents) break;
    }
    return state;
}

}  // namespace host
