#pragma once

#include "host/math.h"
#include "host/ref.h"
#include "host/render/renderer.h"
#include "host/scene_object.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "runtime/cached_component.h"

namespace runtime {

// What an alpha tween fades, looked up on its object at first use: a canvas group wins over
// everything, then a sprite renderer; the rest come in one order for reading and another for
// writing, as the tweens have always had it.
class AlphaTarget {
  public:
    // 1 when there is nothing to fade.
    float Get(const host::SceneObject& object);
    // Keeps red, green and blue; nothing when there is nothing to fade.
    void Set(const host::SceneObject& object, float alpha);

  private:
    void Cache(const host::SceneObject& object);

    bool cached_ = false;
    host::Ref<host::Renderer> material_;  // a renderer's material, only without a sprite renderer
    host::Ref<host::SpriteRenderer> spriteRenderer_;
    host::Ref<host::Image> image_;
    host::Ref<host::RawImage> rawImage_;
    host::Ref<host::Text> text_;
    host::Ref<host::CanvasGroup> canvasGroup_;
};

// Where a position tween moves its object: the rectangle when it has one (anchored position, or
// the pivot in screen pixels in world space), else the transform.
class PositionTarget {
  public:
    void Cache(const host::SceneObject& object);

    host::Vector3 Get(host::SceneObject& object, bool worldSpace);
    void Set(host::SceneObject& object, host::Vector3 value, bool worldSpace);
    // `value`, but keeping the current value on every axis where `from` and `to` agree (z only
    // without a rectangle, which has none).
    host::Vector3 KeepEqualAxes(host::SceneObject& object, host::Vector3 value, host::Vector3 from,
                                host::Vector3 to, bool worldSpace);

  private:
    host::RectTransform* Rect(const host::SceneObject& object) { return rect_.Get(object); }

    CachedComponent<host::RectTransform> rect_;
};

}  // namespace runtime
