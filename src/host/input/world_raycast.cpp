/*
 * Converts between screen pixels and world points through a camera and finds the front-most
 * collider under a screen point. RaycastWorld projects the point onto each live collider's own z
 * plane, then tests the box there.
 */
#include "host/input/world_raycast.h"

#include "host/engine.h"
#include "host/input/collider.h"
#include "host/render/camera.h"

namespace host {

namespace {

std::optional<Vector2> ScreenToWorldThrough(const Camera* camera, Vector2 screen, float worldZ) {
    if (!camera) return screen;
    // The depth from the camera along z: a camera at z -10 and a plane at z 0 give 10.
    const float distance = worldZ - camera->transform().position().z;
    // A perspective camera cannot show a plane level with it or behind it, so such a collider is
    // passed over; an orthographic one has no such limit here.
    if (!camera->orthographic && distance <= 0) return std::nullopt;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
    return Vector2{world.x, world.y};
}

}  // namespace

std::optional<Vector2> ScreenToWorldAt(Vector2 screen, float worldZ) {
    return ScreenToWorldThrough(Camera::main(), screen, worldZ);
}

Vector2 WorldToScreen(Vector3 world) { return WorldToScreen(Camera::main(), world); }

Vector2 WorldToScreen(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Collider* RaycastWorld(Vector2 screen) {
    // The camera lookup walks the scenes; once per tap is enough.
    const Camera* camera = Camera::main();
    Collider* front = nullptr;
    // Means nothing until `front` is set, which is why the test below checks `front` first. Depths
    // 5, 2, 2 in hierarchy order leave the third collider in front.
    float frontZ = 0;
    for (Collider* collider : Engine::Current().FindComponents<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const float z = collider->transform().position().z;
        const auto world = ScreenToWorldThrough(camera, screen, z);
        if (!world || !collider->OverlapPoint(*world)) continue;
        // Of two at the same depth, the later in hierarchy order is in front.
        if (!front || z <= frontZ) {
            front = collider;
            frontZ = z;
        }
    }
    return front;
}

}  // namespace host
