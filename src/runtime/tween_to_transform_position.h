#pragma once

#include "host/ref.h"
#include "host/scene_object.h"
#include "runtime/ui_tweener.h"

// Moves its object to another object's position, following it while it moves. The start is kept
// on a marker object made at the first step and removed at the end.
class TweenToTransformPosition : public UITweener {
  public:
    // The target; its transform is the one followed.
    host::Ref<host::SceneObject> to;
    bool parentWhenFinished = false;
    // The marker holding the start position; made at run time.
    host::Ref<host::SceneObject> from;

    template <class V>
    void Fields(V& v) {
        UITweener::Fields(v);
        v("to", to);
        v("parentWhenFinished", parentWhenFinished);
    }

    void OnUpdate(float factor, bool isFinished) override;
    void OnDisable() override;
    bool Moves() const override { return true; }
    static TweenToTransformPosition* Begin(host::SceneObject* object, float duration, host::SceneObject* to);

  private:
    void DestroyMarker();
};
