#pragma once

#include <optional>

#include "host/math.h"
#include "host/ref.h"
#include "host/scene_object.h"

namespace host {

// What a key asks of the focus: the next or previous target in reading order, or the nearest one
// that way on the screen.
enum class FocusMove { Next, Previous, Left, Right, Up, Down };

// The tap target that keyboard play has reached: the front ends draw a ring around it, and Enter
// or Space taps it. Nothing is focused until a key moves the focus, nor once its object is gone.
class Focus {
  public:
    static SceneObject* Current();
    static void Set(SceneObject* object);
    static void Clear() { Set(nullptr); }
    // Where `object` lies on the screen, in screen pixels: its rectangle in a canvas, else its
    // live collider's box as the camera shows it.
    static std::optional<Rect> ScreenBox(const SceneObject& object);
};

}  // namespace host
