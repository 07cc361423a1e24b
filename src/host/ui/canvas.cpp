/*
 * Works out a canvas's scale and size from the current screen, and finds the canvas that governs
 * an object by walking up its parents.
 */
#include "host/ui/canvas.h"

#include <cmath>

#include "host/device/screen.h"

namespace host {

float Canvas::scaleFactor() const {
    // Guards the divisions and logarithms below, which need positive reference sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blended in log space, so that halfway between x2 and x0.5 is x1.
    const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    // A 2560x720 screen against 1280x720 gives logs 1 and 0; a match of 0.5 then scales by 2^0.5,
    // about 1.41.
    const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

Rect Canvas::pixelRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 Canvas::size() const {
    const Rect pixels = pixelRect();
    return Vector2{pixels.width, pixels.height} / scaleFactor();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    // The walk goes on after a match, so the last canvas found is the outermost.
    for (const SceneObject* at = &object; at; at = at->parent())
        if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    return root;
}

int Canvas::SortingOrderOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->overrideSorting)
            return canvas->sortingOrder;
    const Canvas* root = RootOf(object);
    return root ? root->sortingOrder : 0;
}

}  // namespace host
