/*
 * Holds the one focused object of the process and works out where an object's box lies on the
 * screen.
 */
#include "host/input/focus.h"

#include <algorithm>

#include "host/input/collider.h"
#include "host/input/world_raycast.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

Ref<SceneObject>& Focused() {
    static Ref<SceneObject> focused;
    return focused;
}

}  // namespace

SceneObject* Focus::Current() { return Focused().get(); }

void Focus::Set(SceneObject* object) { Focused() = object; }

std::optional<Rect> Focus::ScreenBox(const SceneObject& object) {
    // Canvas rectangles are already in screen pixels, so the camera plays no part.
    if (Canvas::RootOf(object)) return PlacementOf(object).world();
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const Rect world = collider->worldBounds();
        const Vector2 a = WorldToScreen({world.x, world.y, 0});
        const Vector2 b = WorldToScreen({world.x + world.width, world.y + world.height, 0});
        // The two corners may swap sides on the screen; min and abs still give the lower left
        // corner and a size that is not negative.
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    return std::nullopt;
}

}  // namespace host
