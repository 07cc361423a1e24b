#include "host/input/world_raycast.h"

#include "host/engine.h"
#include "host/input/collider.h"
#include "host/render/camera.h"

namespace host {

std::optional<Vector2> ScreenToWorldAt(Vector2 screen, float worldZ) {
    const Camera* camera = Camera::main();
    if (!camera) return screen;
    const float distance = worldZ - camera->transform().position().z;
    if (!camera->orthographic && distance <= 0) return std::nullopt;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
    return Vector2{world.x, world.y};
}

Vector2 WorldToScreen(Vector3 world) {
    const Camera* camera = Camera::main();
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Collider* RaycastWorld(Vector2 screen) {
    Collider* front = nullptr;
    float frontZ = 0;
    for (Collider* collider : Engine::Current().FindComponents<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const float z = collider->transform().position().z;
        const auto world = ScreenToWorldAt(screen, z);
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
