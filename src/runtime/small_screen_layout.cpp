#include "runtime/small_screen_layout.h"

#include "host/device/screen.h"
#include "host/scene_object.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace {

constexpr float kCssPixelsPerInch = 96;

}  // namespace

float SmallScreenLayout::CssPixelsPerUnit() const {
    const host::Canvas* canvas = host::Canvas::RootOf(*gameObject());
    const float dpi = host::Screen::dpi();
    if (!canvas || dpi <= 0) return 0;
    return canvas->scaleFactor() * kCssPixelsPerInch / dpi;
}

bool SmallScreenLayout::ScreenIsSmall() const {
    const float unit = CssPixelsPerUnit();
    return unit > 0 && unit < smallBelow;
}

void SmallScreenLayout::Awake() {
    if (auto* rect = GetComponent<host::RectTransform>())
        authored_ = {rect->anchoredPosition, rect->sizeDelta, 0};
    if (auto* label = GetComponent<host::Text>()) authored_.fontSize = label->fontSize;
    Follow();
    Apply();
}

void SmallScreenLayout::Apply() {
    Take(ScreenIsSmall() ? Form{anchoredPosition, sizeDelta, fontSize} : authored_);
}

void SmallScreenLayout::Take(const Form& form) {
    if (auto* rect = GetComponent<host::RectTransform>()) {
        rect->anchoredPosition = form.anchoredPosition;
        rect->sizeDelta = form.sizeDelta;
    }
    auto* label = GetComponent<host::Text>();
    if (label && form.fontSize > 0) label->fontSize = form.fontSize;
}
