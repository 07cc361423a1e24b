/*
 * Resolves UI rectangles by recursing up to the outermost canvas and placing each RectTransform in
 * its parent's result on the way back. A placement holds the pivot in screen pixels, the pixels
 * per unit, and the rectangle around that pivot in the object's own units. Nothing is cached, so
 * reads follow changes to anchors, parents or screen size at once. Rotation takes no part.
 */
#include "host/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "host/ui/canvas.h"

namespace host {

namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A zero scale gives 0 on that axis, so SetPosition leaves the anchored position there unchanged.
Vector2 Over(Vector2 a, Vector2 b) { return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y}; }

Vector2 SizeOf(const Rect& rect) { return {rect.width, rect.height}; }

// The whole screen, for the outermost canvas.
UiPlacement ScreenPlacement(const Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    const Vector2 size = canvas.size();
    return {{0, 0}, {scale, scale}, {0, 0, size.x, size.y}};
}

bool IsRootCanvas(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    // A canvas below another one is not a root and is placed like an ordinary child.
    return canvas && (!object.parent() || !Canvas::RootOf(*object.parent()));
}

}  // namespace

Rect UiPlacement::world() const {
    const float x0 = origin.x + scale.x * local.x, x1 = x0 + scale.x * local.width;
    const float y0 = origin.y + scale.y * local.y, y1 = y0 + scale.y * local.height;
    // A negative scale swaps the edges: origin 100, scale -2, local x -10 and width 30 run from
    // 120 to 60, giving x 60 and width 60.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

UiPlacement PlacementOf(const SceneObject& object) {
    if (IsRootCanvas(object)) return ScreenPlacement(*object.GetComponent<Canvas>());
    const UiPlacement parent = object.parent() ? PlacementOf(*object.parent()) : UiPlacement{};
    const auto* rect = object.GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's placement on unchanged.
    return rect ? rect->PlaceIn(parent) : parent;
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const Vector2 parentMin{parent.local.x, parent.local.y};
    const Vector2 parentSize = SizeOf(parent.local);
    // On one axis, take a parent from -500 with width 1000, anchors 0.25 and 0.75, sizeDelta -100,
    // pivot 0.5 and anchoredPosition 20. The low anchor is -250, the span 500, the size 400, the
    // pivot lands at 20 and the corner is -200 from it.
    const Vector2 lowAnchor = parentMin + Times(parentSize, anchorMin);
    const Vector2 anchorSpan = Times(parentSize, anchorMax - anchorMin);
    const Vector2 size = anchorSpan + sizeDelta;
    const Vector2 pivotInParent = lowAnchor + Times(anchorSpan, pivot) + anchoredPosition;
    const Vector3 scale = transform().localScale;
    const Vector2 corner = Times(size, pivot) * -1;
    // The pivot is placed with the parent's scale alone, so the object's own scale grows it around
    // its pivot.
    return {parent.origin + Times(parent.scale, pivotInParent),
            Times(parent.scale, {scale.x, scale.y}),
            {corner.x, corner.y, size.x, size.y}};
}

UiPlacement RectTransform::ParentPlacement() const {
    const SceneObject* parent = gameObject()->parent();
    return parent ? PlacementOf(*parent) : UiPlacement{};
}

Rect RectTransform::rect() const { return PlacementOf(*gameObject()).local; }

Rect RectTransform::worldRect() const { return PlacementOf(*gameObject()).world(); }

Vector3 RectTransform::position() const {
    const Vector2 origin = PlacementOf(*gameObject()).origin;
    return {origin.x, origin.y, transform().position().z};
}

void RectTransform::SetPosition(Vector3 world) {
    const Vector3 now = position();
    // The pixel distance becomes parent units: at 2 pixels per unit, a move of 10 pixels adds 5.
    anchoredPosition = anchoredPosition + Over(Vector2{world.x - now.x, world.y - now.y}, pixelsPerUnit());
    // Depth is not the layout's: it stays on the transform, where position() reads it.
    const Vector3 placed = transform().position();
    transform().SetPosition({placed.x, placed.y, world.z});
}

// anchoredPosition is measured in the parent's units, so this object's own scale is left out.
Vector2 RectTransform::pixelsPerUnit() const { return ParentPlacement().scale; }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vector2 parentSize = SizeOf(ParentPlacement().local);
    if (axis == RectAxis::Horizontal) {
        // Solves size = anchor span + sizeDelta from PlaceIn: a width of 300 in a parent 1000 wide
        // with anchors 0 and 1 needs a sizeDelta of -700.
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

}  // namespace host
