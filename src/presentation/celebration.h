#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"

// A small celebration of a fix done and of the end: a chime, and a sparkle over the room that
// grows and fades, left out when the player asked for reduced motion.
class Celebration : public host::Component {
  public:
    // Plays its tweens from their beginnings.
    host::Ref<host::SceneObject> sparkle;
    // Celebrates on its first frame (the end of the story).
    bool onStart = false;

    template <class V>
    void Fields(V& v) {
        v("sparkle", sparkle);
        v("onStart", onStart);
    }

    void Start() override;
    void Celebrate();
};
