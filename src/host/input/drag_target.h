#pragma once

#include "host/math.h"

namespace host {

// What takes a drag that begins on it: its moves and its end follow it there, wherever they land.
// Positions are screen pixels.
class DragTarget {
  public:
    virtual ~DragTarget() = default;

    virtual void OnBeginDrag(Vector2 screen) = 0;
    virtual void OnDrag(Vector2 screen) = 0;
    virtual void OnEndDrag(Vector2 screen) = 0;
};

}  // namespace host
