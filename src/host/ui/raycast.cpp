/*
 * Finds the graphic under a tap by testing each one the engine lists and keeping the one drawn
 * last.
 */
#include "host/ui/raycast.h"

#include "host/engine.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace host {

namespace {

// The graphic's own flags come first, so the walks up its parents run only for live targets.
bool CatchesTapAt(const Graphic& graphic, Vector2 screen) {
    if (!graphic.IsActiveAndEnabled() || !graphic.raycastTarget) return false;
    const SceneObject& object = *graphic.gameObject();
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas && canvas->IsActiveAndEnabled() && CanvasGroup::Combined(object).blocksRaycasts &&
           PlacementOf(object).world().Contains(screen);
}

}  // namespace

Graphic* RaycastUi(Vector2 screen) {
    Graphic* top = nullptr;
    int topOrder = 0;
    // Hierarchy order: of two in the same canvas order, the later one is drawn over.
    for (Graphic* graphic : Engine::Current().FindComponents<Graphic>()) {
        if (!CatchesTapAt(*graphic, screen)) continue;
        const int order = Canvas::SortingOrderOf(*graphic->gameObject());
        // With orders 0, 5 and 5 the third graphic wins, through the equality. The null test lets
        // a first graphic with a negative order in.
        if (!top || order >= topOrder) {
            top = graphic;
            topOrder = order;
        }
    }
    return top;
}

}  // namespace host
