#pragma once

#include <string>

#include "host/component.h"
#include "host/event.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "rooms/player_object.h"
#include "rooms/room_data.h"

// The trigger a tap on an object sends: this, then the object's id.
inline constexpr char kInteractWithPrefix[] = "interactWith_";

// A tappable thing in a room (its object carries the collider). A released tap on it, while it is
// interactable, calls the onInteract handlers with it as the sender; the room controller decides
// what the tap means.
class InteractableObject : public host::Component {
  public:
    ~InteractableObject() override = 0;

    bool interactable = true;
    // The object's id in triggers and in the room's text dictionary.
    std::string objectID;
    host::Event<InteractableObject&> onInteract;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("objectID", objectID);
    }

    void OnTapRelease() override;
};

// Something to look at or use: the player steps to its location, if it has one.
class PointOfInterest : public InteractableObject {
  public:
    host::Ref<host::SceneObject> location;
    std::string characterFacing = PlayerObject::kFacingRight;

    template <class V>
    void Fields(V& v) {
        InteractableObject::Fields(v);
        v("location", location);
        v("characterFacing", characterFacing);
    }
};

// A way into another room.
class Door : public InteractableObject {
  public:
    host::Ref<RoomTransition> roomTransition;

    template <class V>
    void Fields(V& v) {
        InteractableObject::Fields(v);
        v("roomTransition", roomTransition);
    }
};
