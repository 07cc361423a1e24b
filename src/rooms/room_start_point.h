#pragma once

#include <string>

#include "host/component.h"

// Where the player is placed on arriving from connectingRoom; "Default" marks the place used when
// no other start point fits.
class RoomStartPoint : public host::Component {
  public:
    static constexpr char kDefaultConnectingRoom[] = "Default";

    std::string connectingRoom;

    template <class V>
    void Fields(V& v) {
        v("connectingRoom", connectingRoom);
    }
};
