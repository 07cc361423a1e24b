#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/scene_object.h"

// The player character. It never walks: the room places it, and it shows one of two pictures.
class PlayerObject : public host::Component {
  public:
    static constexpr char kFacingRight[] = "right";
    static constexpr char kFacingLeft[] = "left";

    bool canMove = true;
    // Where a companion stands: 0 east, 1 north, 2 south, 3 west.
    std::vector<host::Ref<host::SceneObject>> npcPositions;
    host::Ref<host::SceneObject> facingRight;
    host::Ref<host::SceneObject> facingLeft;

    template <class V>
    void Fields(V& v) {
        v("canMove", canMove);
        v("npcPositions", npcPositions);
        v("facingRight", facingRight);
        v("facingLeft", facingLeft);
    }

    // Places the player and shows the picture for `facing`; a facing that is neither "right" nor
    // "left" shows neither.
    void MoveToLocation(host::Vector3 position, const std::string& facing);
    // Places the player at the scene object of that name or path, facing the way he faces now: the
    // story steps him back from a thing he has just changed, so that the player sees the change.
    void MoveToMarker(const std::string& marker);

  private:
    std::string Facing() const;
};
