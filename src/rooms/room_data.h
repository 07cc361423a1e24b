#pragma once

#include <string>

#include "host/data_asset.h"

// A room of the apartment. Its name is also the name of its scene, and the name the quest
// manager counts the room's minigames under.
class RoomData : public host::DataAssetFields<RoomData> {
  public:
    std::string roomName;

    template <class V>
    void Fields(V& v) {
        v("roomName", roomName);
    }
};

// Where a door leads. Only roomScene is read; the other two are for the authors.
class RoomTransition : public host::DataAssetFields<RoomTransition> {
  public:
    std::string roomName;
    std::string roomScene;
    std::string fromRoom;

    template <class V>
    void Fields(V& v) {
        v("roomName", roomName);
        v("roomScene", roomScene);
        v("fromRoom", fromRoom);
    }
};
