/*
 * Tracks held pointers in down_ and queues taps and drags on Input. Press records where a press
 * starts, Move decides when it has become a drag, and Release queues the drag's end or a tap.
 * Moves and releases without a recorded press are ignored.
 */
#include "screen/pointer_input.h"

#include "host/input/input.h"

namespace orrin::screen {

using host::DragPhase;
using host::Input;

// Returns the lowest number not in use: 1 when 0 and 2 are held.
int PointerInput::FreeFinger() const {
    for (int finger = 0;; ++finger) {
        bool taken = false;
        for (const auto& [id, press] : down_) taken = taken || press.finger == finger;
        if (!taken) return finger;
    }
}

void PointerInput::Press(int64_t pointer, host::Vector2 screen) {
    if (down_.contains(pointer)) return;
    // The right side is evaluated before the entry is added, so FreeFinger does not count the new
    // press itself.
    down_[pointer] = {screen, FreeFinger(), false};
}

void PointerInput::Move(int64_t pointer, host::Vector2 screen) {
    auto found = down_.find(pointer);
    if (found == down_.end()) return;
    Held& press = found->second;
    if (!press.dragging) {
        if ((screen - press.start).magnitude() <= kTapSlop) return;
        press.dragging = true;
        // Begin carries the press's start, so the travel within the slop is not lost.
        Input::QueueDrag(DragPhase::Begin, press.start, press.finger);
    }
    Input::QueueDrag(DragPhase::Move, screen, press.finger);
}

void PointerInput::Release(int64_t pointer, host::Vector2 screen, bool onScreen) {
    auto found = down_.find(pointer);
    if (found == down_.end()) return;
    const Held press = found->second;
    down_.erase(found);
    if (press.dragging) {
        Input::QueueDrag(DragPhase::End, screen, press.finger);
    } else if (onScreen) {
        Input::QueueTap(screen, press.finger);
    }
}

void PointerInput::Wheel(host::Vector2 screen, host::Vector2 notches) {
    // A wheel turned while a press is held would cut into that press's drag.
    if (!down_.empty() || notches == host::Vector2{}) return;
    // Turning up shows what lies above, as dragging the content down does.
    const host::Vector2 to = screen - notches * kWheelStep;
    // One notch up at (400, 300) drags to (400, 240).
    Input::QueueDrag(DragPhase::Begin, screen);
    Input::QueueDrag(DragPhase::Move, to);
    Input::QueueDrag(DragPhase::End, to);
}

}  // namespace orrin::screen
