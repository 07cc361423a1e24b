#pragma once

namespace orrin::web {

// The device's place from the browser's geolocation, asked for once with the player's permission
// (library_orrin_location.js); a position found goes to the postal-code lookup. Refused or absent,
// the lookup keeps its "-1", as on a device without one.
class PageLocation {
  public:
    static void Ask();
};

}  // namespace orrin::web
