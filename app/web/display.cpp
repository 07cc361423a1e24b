#include "web/display.h"

#include <algorithm>

#include "host/device/screen.h"

extern "C" void orrin_display_measure(float* out);

namespace orrin::web {

namespace {

// A CSS pixel is a 96th of an inch, however many device pixels it takes.
constexpr float kCssPixelsPerInch = 96;

struct Measured {
    float width, height, ratio, top, right, bottom, left;
};

// The part of the letterboxed screen inside the canvas's safe area, in screen pixels from its
// lower left.
host::Rect SafeAreaOf(const screen::Letterbox& box, const Measured& page) {
    const float x0 = std::max(page.left - static_cast<float>(box.x), 0.0f);
    const float y0 = std::max(page.top - static_cast<float>(box.y), 0.0f);
    const float x1 =
        std::min(page.width - page.right - static_cast<float>(box.x), static_cast<float>(box.width));
    const float y1 =
        std::min(page.height - page.bottom - static_cast<float>(box.y), static_cast<float>(box.height));
    return {x0, static_cast<float>(box.height) - y1, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

void Display::Refit() {
    Measured page{};
    orrin_display_measure(&page.width);
    const screen::Letterbox box =
        screen::Letterbox::Fit(static_cast<int>(page.width), static_cast<int>(page.height), page.ratio);
    // A hidden or collapsed canvas keeps the last size, so the layout stays as it was.
    if (box.width <= 0 || box.height <= 0) return;
    const host::Rect safe = SafeAreaOf(box, page);
    if (box == letterbox_ && safe == safeArea_) return;
    letterbox_ = box;
    safeArea_ = safe;
    host::Screen::SetResolution(box.width, box.height);
    host::Screen::SetSafeArea(safe);
    host::Screen::SetDpi(kCssPixelsPerInch * page.ratio);
}

}  // namespace orrin::web
