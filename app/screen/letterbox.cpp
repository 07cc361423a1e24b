/*
 * Places a centred screen area in the window and converts positions to and from it. Fit works out
 * the offset, size and pixel scale; ToScreen and ToWindow apply them in opposite directions,
 * flipping y because window rows run down while screen y runs up.
 */
#include "screen/letterbox.h"

#include <cmath>

namespace orrin::screen {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight, float pixelsPerPoint) {
    Letterbox box;
    // ToWindow divides by this, so zero, a negative value or NaN becomes 1.
    box.pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    if (drawableWidth <= 0 || drawableHeight <= 0) return box;
    // Whole pixels, in 64 bits: the products overflow no int for any real window.
    const long long wide = static_cast<long long>(drawableWidth) * kAspectHeight;
    const long long tall = static_cast<long long>(drawableHeight) * kAspectWidth;
    // At 2000 x 900, wide is 18000 and tall is 14400, so the height stays 900, the width is 14400
    // / 9 = 1600 and x is 200.
    if (wide > tall) {
        box.height = drawableHeight;
        box.width = static_cast<int>(std::lround(static_cast<double>(tall) / kAspectHeight));
    } else {
        box.width = drawableWidth;
        box.height = static_cast<int>(std::lround(static_cast<double>(wide) / kAspectWidth));
    }
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

host::Vector2 Letterbox::ToScreen(float windowX, float windowY) const {
    const float px = windowX * pixelsPerPoint - static_cast<float>(x);
    const float py = windowY * pixelsPerPoint - static_cast<float>(y);
    return {px, static_cast<float>(height) - py};
}

host::Vector2 Letterbox::ToWindow(host::Vector2 screen) const {
    const float px = screen.x + static_cast<float>(x);
    const float py = static_cast<float>(height) - screen.y + static_cast<float>(y);
    return {px / pixelsPerPoint, py / pixelsPerPoint};
}

bool Letterbox::OnScreen(host::Vector2 screen) const {
    return host::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}.Contains(screen);
}

}  // namespace orrin::screen
