#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/input/drag_phase.h"
#include "host/input/edit_key.h"
#include "host/math.h"

namespace host {

class Engine;
class SceneObject;

// The player's taps and drags, queued by a front end (or the headless player) and delivered in
// the engine's input phase.
//
// Coordinates. Screen positions are pixels of the screen (Screen::width() x height(), 1280x720
// unless a front end reports another size) counted from its lower left corner, y up; a front end
// whose window counts from the top flips y. The UI is laid out on these pixels (see Canvas and
// RectTransform). The world is seen through the main camera (camera.h): for each collider the tap
// lands on the world point of the collider's z plane that the camera shows there. Without a
// camera, one screen pixel is one world unit and the screen's lower left corner is the origin.
//
// Delivery. UI first: the top-most graphic that catches taps there (ui/raycast.h) takes the tap;
// the first live control that answers taps (a button, toggle, input field or slider) on its object
// or above it gets the tap, which acts only when that control is interactable, and the tap ends at
// the UI either way. Otherwise the world: the front-most live collider there (lowest world z, then
// later in hierarchy order) takes it, and every live component on its object gets OnTapRelease().
// A drag that begins on the UI goes to the first live DragTarget (a slider, a scroll view) on or
// above the graphic under its start; its moves and its end go to that same one.
//
// Typing. Text and edit keys go to the input field being edited (ui/input_field.h), if any; a tap
// that lands anywhere but on that field ends its edit first. Taps, drags, text and keys are
// delivered in the order they were queued.
//
// Fingers. Front ends number the fingers down at once from 0. While multiTouchEnabled is off only
// finger 0 is heard: the others' taps and drags are dropped.
class Input {
  public:
    static inline bool multiTouchEnabled = true;

    // Delivers the queued input in every frame of `engine` from now on, starting from an empty
    // queue with multi-touch on.
    static void Install(Engine& engine);

    static void QueueTap(Vector2 screen, int finger = 0);
    static void QueueDrag(DragPhase phase, Vector2 screen, int finger = 0);
    // UTF-8 text typed or pasted, and the edit keys.
    static void QueueText(std::string text);
    static void QueueKey(EditKey key);

    // Queues a tap at the named active object (a name or a "Root/Child" path): at the centre of
    // its rectangle when it is in a canvas, else at the centre of its live collider. The tap takes
    // the same road as any other, so whatever lies in front of that point takes it. False, and a
    // warning, when there is no such object or nothing on it to aim at.
    static bool TapObject(std::string_view nameOrPath);
    // Where TapObject aims at `object`, in screen pixels; nothing when there is nothing to aim at.
    static std::optional<Vector2> AimPoint(const SceneObject& object);

    // The input phase: delivers what is queued, in order. Input queued meanwhile waits for the
    // next frame.
    static void DeliverQueued();
};

}  // namespace host
