#pragma once

#include "host/component.h"
#include "host/math.h"

namespace host {

// The root of a piece of UI, laid over the whole screen. Its children are laid out in canvas
// units: the screen's pixels divided by scaleFactor(), which scales the reference resolution to
// the screen, matching its width (matchWidthOrHeight 0), its height (1) or a blend of the two.
// A canvas draws over the canvases with a lower sortingOrder. A canvas inside another one only
// groups its children: the outermost one gives the size and the scale, and the order too unless
// the inner one has overrideSorting, which draws its children in its own sortingOrder.
class Canvas : public Component {
  public:
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;

    template <class V>
    void Fields(V& v) {
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("sortingOrder", sortingOrder);
        v("overrideSorting", overrideSorting);
    }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen, in pixels.
    Rect pixelRect() const;
    // The screen, in canvas units.
    Vector2 size() const;

    // The outermost canvas on `object` or above it, or nullptr when it is not in any UI.
    static Canvas* RootOf(const SceneObject& object);
    // The order `object` is drawn and tapped in: of the nearest canvas above it that overrides the
    // sorting, else of its outermost canvas (0 when it is not in any UI).
    static int SortingOrderOf(const SceneObject& object);
};

}  // namespace host
