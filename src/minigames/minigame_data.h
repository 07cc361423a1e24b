#pragma once

#include <string>

#include "host/component.h"
#include "host/scene_object.h"

// Names a minigame, on the root of its template: the name its quest triggers and its completionist
// key carry.
class MinigameData : public host::Component {
  public:
    std::string minigameID;

    template <class V>
    void Fields(V& v) {
        v("minigameID", minigameID);
    }

    // The id of the minigame on `object`; "" when the object names none.
    static std::string IdOf(const host::SceneObject& object);
};
