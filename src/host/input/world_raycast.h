#pragma once

#include <optional>

#include "host/math.h"

namespace host {

class Camera;
class Collider;

// The world point on the plane at `worldZ` that the main camera shows at `screen` (pixels); nothing
// for a plane behind a perspective camera. With no camera a screen pixel is a world unit and the
// screen's lower left corner is the world origin.
std::optional<Vector2> ScreenToWorldAt(Vector2 screen, float worldZ);
// Where the main camera shows `world`, in screen pixels (the same without a camera).
Vector2 WorldToScreen(Vector3 world);
// The same through `camera`, for a caller that looked it up once for many points.
Vector2 WorldToScreen(const Camera* camera, Vector3 world);

// The front-most live collider holding the tap at `screen`: lowest world z, then later in
// hierarchy order. nullptr when the tap hits nothing in the world.
Collider* RaycastWorld(Vector2 screen);

}  // namespace host
