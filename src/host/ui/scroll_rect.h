#pragma once

#include "host/component.h"
#include "host/event.h"
#include "host/input/drag_phase.h"
#include "host/input/drag_target.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/ui/rect_transform.h"

namespace host {

// Scrolls its content within its viewport (its own rectangle when no viewport is set), dragged by
// the player and gliding on afterwards at `velocity`, which decelerates (decelerationRate is the
// part of the speed left after one second). Content never leaves the viewport's edges: it stops
// at them, and its speed on that axis with it. Positions and velocity are in the units of the
// content's anchoredPosition; normalizedPosition is 0 at the left/bottom end, 1 at the right/top.
class ScrollRect : public Component, public DragTarget {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;

    // Every drag the view receives, with its screen position.
    Event<DragPhase, Vector2> onDrag;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
        v("velocity", velocity);
    }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(Vector2 screen) override;
    void OnDrag(Vector2 screen) override;
    void OnEndDrag(Vector2 screen) override;
    bool dragging() const { return dragging_; }

    void Update() override;
    void OnDisable() override { dragging_ = false; }

  private:
    // Where the viewport and the content lie on one axis, in content units.
    struct Extent {
        float min = 0;
        float size = 0;
    };
    // Per axis; the content counts as at least as large as the viewport.
    struct Bounds {
        Extent view[2];
        Extent content[2];
    };
    Bounds CurrentBounds() const;
    // What brings the content, moved by `delta`, back within the viewport's edges.
    Vector2 ClampOffset(Vector2 delta) const;
    // Moves the content on the scrolling axes only, within the edges; zeroes the speed on an axis
    // that hit an edge.
    void MoveContent(Vector2 position);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace host
