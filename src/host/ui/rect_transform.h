#pragma once

#include "host/component.h"
#include "host/math.h"

namespace host {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// Where a UI object lies: its pivot in screen pixels, the screen pixels per unit of its own space,
// and its rectangle in its own space (relative to the pivot). An object without a RectTransform
// lies where its parent does.
struct UiPlacement {
    Vector2 origin;
    Vector2 scale{1, 1};
    Rect local;

    // The rectangle in screen pixels.
    Rect world() const;
};

// The placement of `object` under its outermost canvas, whose rectangle is the whole screen. An
// object in no canvas is placed the same way from a zero-sized rectangle at the origin.
UiPlacement PlacementOf(const SceneObject& object);

// A UI rectangle placed against its parent's. The anchors are points of the parent's rectangle
// (0 to 1 on each axis); with both anchors equal the size is sizeDelta, and each apart adds the
// parent's size between them. The pivot (0 to 1 within the rectangle) sits at anchoredPosition
// from the point the pivot picks between the anchors. The object's localScale scales it (and its
// children) about the pivot; rotation is not taken into account.
class RectTransform : public Component {
  public:
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    template <class V>
    void Fields(V& v) {
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
    }

    // In its own units, relative to the pivot.
    Rect rect() const;
    // In screen pixels.
    Rect worldRect() const;
    // The pivot in screen pixels; z is the transform's.
    Vector3 position() const;
    // Moves the pivot to `world` (screen pixels) through anchoredPosition, and z on the transform.
    void SetPosition(Vector3 world);
    // Screen pixels per unit of anchoredPosition: the scale of the parent's space.
    Vector2 pixelsPerUnit() const;
    // Makes the size on one axis `size` units, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // This rectangle placed within the parent's placement.
    UiPlacement PlaceIn(const UiPlacement& parent) const;

  private:
    UiPlacement ParentPlacement() const;
};

}  // namespace host
