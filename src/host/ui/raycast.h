#pragma once

#include "host/math.h"

namespace host {

class Graphic;

// The top-most graphic that catches a tap at `screen` (pixels from the lower left corner): a live
// raycast target in a live canvas, inside canvas groups that all block raycasts, whose rectangle
// holds the point. Top-most is drawn last: in the canvas of higher sortingOrder, then later in
// hierarchy order. nullptr when the tap misses the UI.
Graphic* RaycastUi(Vector2 screen);

}  // namespace host
