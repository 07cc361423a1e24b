#pragma once

#include "host/component.h"
#include "host/math.h"

namespace host {

// Looks at the world along +z from its object's position; its rotation is not taken into account.
// Screen points are pixels from the screen's lower left corner (Screen::width() x height()), with
// z the distance in front of the camera.
//
// Orthographic: the screen's height spans 2 * orthographicSize world units at every distance.
// Perspective: it spans 2 * distance * tan(fieldOfView / 2), fieldOfView being vertical degrees.
class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    template <class V>
    void Fields(V& v) {
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("fieldOfView", fieldOfView);
        v("backgroundColor", backgroundColor);
    }

    // The first live camera in the loaded scenes, in hierarchy order; nullptr when there is none.
    static Camera* main();

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

  private:
    // World units per screen pixel at `distance` in front of the camera.
    float UnitsPerPixel(float distance) const;
};

}  // namespace host
