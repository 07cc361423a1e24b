/*
 * Turns drags and leftover speed into changes of the content's anchoredPosition, held within the
 * viewport. CurrentBounds measures both rectangles in content units, ClampOffset finds the
 * correction for a proposed move, and MoveContent applies it for OnDrag and Update alike.
 * OnBeginDrag records the start that OnDrag measures from. Update glides while no drag runs, and
 * while one does it samples the speed to glide on with.
 */
#include "host/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "host/time.h"

namespace host {

namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Screen pixels per content unit on an axis; a collapsed axis counts as 1.
float PerUnit(const RectTransform& content, int axis) {
    Vector2 perUnit = content.pixelsPerUnit();
    return Along(perUnit, axis) == 0 ? 1 : Along(perUnit, axis);
}

// Below this the content counts as within the edges, against rounding.
constexpr float kEdgeSlack = 0.001f;

// A speed below one unit per second counts as stopped.
constexpr float kStopSpeed = 1;

}  // namespace

// Dereferences content, so callers check it first.
ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    const RectTransform* view = viewport ? viewport.get() : GetComponent<RectTransform>();
    const Rect viewRect = view ? view->worldRect() : Rect{};
    const Rect contentRect = content->worldRect();
    Vector2 pivot = content->pivot;
    Bounds bounds;
    for (int axis = 0; axis < 2; ++axis) {
        const float scale = PerUnit(*content, axis);
        auto along = [&](const Rect& r) {
            // Dividing by the scale makes differences between extents fit to add to
            // anchoredPosition: at 2 pixels per unit, 300 pixels is 150 units.
            return axis == 0 ? Extent{r.x / scale, r.width / scale} : Extent{r.y / scale, r.height / scale};
        };
        Extent& v = bounds.view[axis] = along(viewRect);
        Extent& c = bounds.content[axis] = along(contentRect);
        // With pivot 0.5, a content of 60 in a view of 100 has its min lowered by 20 and its size
        // raised to 100.
        if (c.size < v.size) {
            // A small content grows about its pivot, so that it has nowhere to scroll.
            c.min -= (v.size - c.size) * Along(pivot, axis);
            c.size = v.size;
        }
    }
    return bounds;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 position;
    if (!content) return position;
    const Bounds bounds = CurrentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const Extent& v = bounds.view[axis];
        const Extent& c = bounds.content[axis];
        // A content of 300 in a view of 100 whose min lies 50 below the view's gives 50 / 200 =
        // 0.25. Without a range the division would be by zero, so the answer is 0 or 1.
        Along(position, axis) =
            c.size <= v.size ? (v.min > c.min ? 1.0f : 0.0f) : (v.min - c.min) / (c.size - v.size);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Bounds bounds = CurrentBounds();
    Vector2 anchored = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const Extent& v = bounds.view[axis];
        const Extent& c = bounds.content[axis];
        // The inverse of normalizedPosition. Values outside 0 to 1 are not clamped here; outside a
        // drag, the next Update pulls a scrolling axis back to its edge.
        const float wantedMin = v.min - Along(position, axis) * (c.size - v.size);
        Along(anchored, axis) += wantedMin - c.min;
    }
    content->anchoredPosition = anchored;
    // Keeps this jump from being counted as drag speed in the next Update.
    previousPosition_ = anchored;
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    Vector2 offset;
    const Bounds bounds = CurrentBounds();
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const Extent& v = bounds.view[axis];
        const float contentMin = bounds.content[axis].min + Along(delta, axis);
        // A negative belowMin is a gap at the low end, a positive aboveMax one at the high end.
        // With the view at 0 to 100, content at 5 to 305 gets -5 and content at -210 to 90 gets
        // 10.
        const float belowMin = v.min - contentMin;
        const float aboveMax = (v.min + v.size) - (contentMin + bounds.content[axis].size);
        if (belowMin < -kEdgeSlack) {
            Along(offset, axis) = belowMin;
        } else if (aboveMax > kEdgeSlack) {
            Along(offset, axis) = aboveMax;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 position) {
    const Vector2 current = content->anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // CurrentBounds sees the content where it is now, so the clamp takes the step from there, not
    // the target.
    Vector2 offset = ClampOffset(position - current);
    for (int axis = 0; axis < 2; ++axis)
        if (Along(offset, axis) != 0) Along(velocity, axis) = 0;
    content->anchoredPosition = position + offset;
}

void ScrollRect::OnBeginDrag(Vector2 screen) {
    if (content && IsActiveAndEnabled()) {
        dragging_ = true;
        // Grabbing the content stops a glide. An inactive view skips all this but still raises
        // onDrag.
        velocity = {};
        pointerStart_ = screen;
        contentStart_ = content->anchoredPosition;
        previousPosition_ = contentStart_;
    }
    onDrag.Invoke(DragPhase::Begin, screen);
}

void ScrollRect::OnDrag(Vector2 screen) {
    if (dragging_ && content) {
        // Measured from the drag's start, so after pulling 30 pixels past an edge the pointer must
        // come back 30 before the content follows.
        Vector2 moved = screen - pointerStart_;
        for (int axis = 0; axis < 2; ++axis) Along(moved, axis) /= PerUnit(*content, axis);
        MoveContent(contentStart_ + moved);
    }
    onDrag.Invoke(DragPhase::Move, screen);
}

void ScrollRect::OnEndDrag(Vector2 screen) {
    dragging_ = false;
    onDrag.Invoke(DragPhase::End, screen);
}

void ScrollRect::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (!content || dt <= 0) return;
    // A resting content can also end up outside the edges, for example when it is resized; the
    // clamp then brings it back without any speed.
    if (!dragging_ && (velocity != Vector2{} || ClampOffset({}) != Vector2{})) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(velocity, axis);
            if (!inertia) {
                speed = 0;
                continue;
            }
            // The power makes the slowdown independent of frame rate: at 0.135, half a second
            // leaves about 0.37 of the speed and two halves leave 0.135.
            speed *= std::pow(decelerationRate, dt);
            // The decay alone only nears zero; this ends the glide.
            if (std::abs(speed) < kStopSpeed) speed = 0;
            Along(position, axis) += speed * dt;
        }
        MoveContent(position);
    }
    if (dragging_ && inertia) {
        // The drag's own speed, smoothed over about a tenth of a second.
        const Vector2 dragSpeed = (content->anchoredPosition - previousPosition_) / dt;
        // A frame of 0.02 seconds takes a fifth of the difference, one of 0.1 or longer takes all
        // of it.
        velocity = Vector2::Lerp(velocity, dragSpeed, std::min(dt * 10, 1.0f));
    }
    previousPosition_ = content->anchoredPosition;
}

}  // namespace host
