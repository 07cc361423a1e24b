#pragma once

#include "host/component.h"

namespace Corvane::Quorbit::UI {

// Where a scene wants the overlay's banner when its own place would cover the scene's buttons: the
// banner takes this object's anchored position while the scene is on. Its rectangle, the banner's
// size, is there to lay the scene out by.
class BannerSpot : public host::Component {};

}  // namespace Corvane::Quorbit::UI
