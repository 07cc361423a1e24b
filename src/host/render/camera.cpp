/*
 * Converts between screen pixels and world positions with one scale, UnitsPerPixel, taken at the
 * point's distance along z and applied to offsets from the screen's centre.
 */
#include "host/render/camera.h"

#include <cmath>
#include <numbers>

#include "host/device/screen.h"
#include "host/engine.h"

namespace host {

namespace {

Vector2 ScreenCentre() { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Engine::Current().FindComponents<Camera>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::UnitsPerPixel(float distance) const {
    // Dividing by 360 halves the angle and turns it into radians in one step: 60 degrees becomes
    // pi / 6, so at distance 10 the half height is about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    return 2 * halfHeight / static_cast<float>(Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const float scale = UnitsPerPixel(screen.z);
    const Vector2 centre = ScreenCentre();
    return {eye.x + (screen.x - centre.x) * scale, eye.y + (screen.y - centre.y) * scale, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float distance = world.z - eye.z;
    const float scale = UnitsPerPixel(distance);
    const Vector2 centre = ScreenCentre();
    // A perspective camera has scale 0 at distance 0, where the division below has no answer, so
    // the point is put at the centre.
    if (scale == 0) return {centre.x, centre.y, distance};
    return {centre.x + (world.x - eye.x) / scale, centre.y + (world.y - eye.y) / scale, distance};
}

}  // namespace host
