/*
 * Switches an object between its authored layout and a larger one, depending on how big a canvas
 * or world unit appears on the screen. Awake() records the authored form, and Apply() then
 * measures the screen and hands one of the two forms to Take(), which writes it to the components.
 */
#include "runtime/small_screen_layout.h"

#include "host/device/screen.h"
#include "host/input/collider.h"
#include "host/scene_object.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace {

constexpr float kCssPixelsPerInch = 96;
// The world is laid out in the pixels of a 1280x720 screen, which the camera fits to the screen.
constexpr float kWorldHeight = 720;

}  // namespace

// For a world object on a 1080-pixel-high screen at 400 dpi: 1080 / 720 * 96 / 400 = 0.36, below
// the default smallBelow of 0.65. The result 0 means the size is unknown, and ScreenIsSmall() then
// answers false.
float SmallScreenLayout::CssPixelsPerUnit() const {
    const float dpi = host::Screen::dpi();
    if (dpi <= 0) return 0;
    const float perInch = kCssPixelsPerInch / dpi;
    if (!GetComponent<host::RectTransform>())
        return static_cast<float>(host::Screen::height()) / kWorldHeight * perInch;
    const host::Canvas* canvas = host::Canvas::RootOf(*gameObject());
    return canvas ? canvas->scaleFactor() * perInch : 0;
}

bool SmallScreenLayout::ScreenIsSmall() const {
    const float unit = CssPixelsPerUnit();
    return unit > 0 && unit < smallBelow;
}

// The authored form has to be recorded before Apply(), which may overwrite the very fields it is
// read from.
void SmallScreenLayout::Awake() {
    if (auto* rect = GetComponent<host::RectTransform>()) {
        authored_ = {rect->anchoredPosition, rect->sizeDelta, 0};
    } else if (auto* collider = GetComponent<host::Collider>()) {
        authored_ = {collider->offset, collider->size, 0};
    }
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
    } else if (auto* collider = GetComponent<host::Collider>()) {
        collider->offset = form.anchoredPosition;
        collider->size = form.sizeDelta;
    }
    auto* label = GetComponent<host::Text>();
    // A fontSize of 0 leaves the label's size as it is.
    if (label && form.fontSize > 0) label->fontSize = form.fontSize;
}
