#pragma once

namespace host {

// The steps of one drag: the pointer goes down and starts moving, moves, and is lifted.
enum class DragPhase { Begin, Move, End };

}  // namespace host
