#pragma once

#include "host/component.h"
#include "host/math.h"

namespace host {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light in the world; a spot light's cone is spotAngle degrees wide.
class Light : public Component {
  public:
    LightType type = LightType::Spot;
    float spotAngle = 30;
    float range = 10;
    float intensity = 1;
    Color color;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("spotAngle", spotAngle);
        v("range", range);
        v("intensity", intensity);
        v("color", color);
    }
};

}  // namespace host
