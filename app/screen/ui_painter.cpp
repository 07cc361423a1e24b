/*
 * Paints the active UI graphics into target_ in canvas order, each clipped to the scroll views
 * around it. SetPointer stores the pointer state, which DrawUi turns into hovered_ before it draws
 * anything, since StateTint compares against it. DrawGraphic settles the tint, then sends labels
 * to DrawText and pictures or plain fills straight to the target. DrawText also calls DrawCaret
 * for a focused input field.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/time.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/raycast.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "screen/frame_painter.h"

namespace orrin::screen {

namespace {

// One on and off cycle: at 3.2 seconds the remainder is 0.2 and the caret shows, at 3.7 it is
// hidden.
constexpr double kCaretBlinkSeconds = 1.0;

host::Rect Intersect(const host::Rect& a, const host::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet get size 0, not a negative one: spans 0 to 100 and 150 to 200
    // give x0 = 150, x1 = 100 and width 0. DrawUi skips such an item.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// What a scroll view shows of its content ends at its viewport: the screen rectangle that the
// viewports above `object` leave, or nothing when it is in no scroll view.
std::optional<host::Rect> ClipOf(const host::SceneObject& object) {
    std::optional<host::Rect> clip;
    // The path from `object` up to the current ancestor. A scroll view clips only what lies under
    // its viewport, so when the viewport is off this path, as for a scrollbar placed beside it,
    // `object` stays unclipped.
    std::vector<const host::SceneObject*> below;
    for (const host::SceneObject* at = &object; at; at = at->parent()) {
        below.push_back(at);
        for (const host::ScrollRect* scroll : at->GetComponents<host::ScrollRect>()) {
            if (!scroll->IsActiveAndEnabled()) continue;
            const host::SceneObject* view = scroll->viewport ? scroll->viewport->gameObject() : at;
            if (std::find(below.begin(), below.end(), view) == below.end()) continue;
            const host::Rect rect = host::PlacementOf(*view).world();
            // Inside nested scroll views only the area common to their viewports remains.
            clip = clip ? Intersect(*clip, rect) : rect;
        }
    }
    return clip;
}

// The button or toggle that `object` is part of: on it or on an object above it.
const host::Selectable* ControlOf(const host::SceneObject& object) {
    for (const host::SceneObject* at = &object; at; at = at->parent())
        for (const host::Selectable* control : at->GetComponents<host::Selectable>())
            if (control->IsActiveAndEnabled() && control->AnswersClicks()) return control;
    return nullptr;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    return joined;
}

host::Color Scaled(host::Color color, float light, float alpha = 1) {
    return {color.r * light, color.g * light, color.b * light, color.a * alpha};
}

// The tints of common UI engines' controls.
constexpr float kHoverLight = 0.9f;
constexpr float kPressedLight = 0.75f;
constexpr float kDisabledLight = 0.7f;
constexpr float kDisabledAlpha = 0.55f;

}  // namespace

void FramePainter::SetPointer(std::optional<host::Vector2> screen, bool pressed) {
    pointer_ = screen;
    pressed_ = pressed;
}

host::Color FramePainter::StateTint(const host::Graphic& graphic, host::Color tint) const {
    const host::Selectable* control = ControlOf(*graphic.gameObject());
    if (!control) return tint;
    // A disabled control is dimmed and faded wherever the pointer is: white at alpha 1 becomes 0.7
    // grey at alpha 0.55.
    if (!control->IsInteractable()) return Scaled(tint, kDisabledLight, kDisabledAlpha);
    if (control != hovered_) return tint;
    return Scaled(tint, pressed_ ? kPressedLight : kHoverLight);
}

void FramePainter::DrawUi() {
    // Found anew each frame, so that no control from an earlier frame stays lit.
    hovered_ = nullptr;
    if (pointer_)
        if (const host::Graphic* hit = host::RaycastUi(*pointer_)) {
            // The hit may be a label or icon on a child object; ControlOf climbs from it to the
            // button.
            const host::Selectable* control = ControlOf(*hit->gameObject());
            if (control && control->IsInteractable()) hovered_ = control;
        }
    struct Item {
        int order;
        const host::Graphic* graphic;
    };
    std::vector<Item> items;
    for (const host::Graphic* graphic : host::Engine::Current().FindComponents<host::Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        const host::SceneObject& object = *graphic->gameObject();
        const host::Canvas* canvas = host::Canvas::RootOf(object);
        if (canvas && canvas->IsActiveAndEnabled())
            items.push_back({host::Canvas::SortingOrderOf(object), graphic});
    }
    // The order taps find them in: by canvas order, then later in the hierarchy over earlier.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : items) {
        const std::optional<host::Rect> clip = ClipOf(*item.graphic->gameObject());
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        if (clip) target_.Clip(clip);
        DrawGraphic(*item.graphic);
        // Lifted after each clipped item, so that the next one, perhaps in no scroll view, is not
        // cut.
        if (clip) target_.Clip(std::nullopt);
    }
}

void FramePainter::DrawGraphic(const host::Graphic& graphic) {
    const host::SceneObject& object = *graphic.gameObject();
    const host::UiPlacement placement = host::PlacementOf(object);
    const host::Rect screen = placement.world();
    host::Color tint = StateTint(graphic, graphic.color);
    tint.a *= host::CanvasGroup::Combined(object).alpha;
    // The graphic's own alpha, the state tint and the group alpha multiply, so any of them at 0
    // hides it; a label then draws no caret either.
    if (tint.a <= 0) return;
    if (const auto* text = dynamic_cast<const host::Text*>(&graphic)) {
        // Glyph size follows the vertical scale; abs keeps it positive under a mirroring scale,
        // which is not passed on to labels.
        DrawText(*text, screen, std::abs(placement.scale.y), tint);
        return;
    }
    const host::Texture* picture = nullptr;
    std::optional<host::Rect> part;
    if (const auto* image = dynamic_cast<const host::Image*>(&graphic)) {
        if (image->sprite) {
            picture = &image->sprite.texture();
            part = image->sprite.rect();
        }
    } else if (const auto* raw = dynamic_cast<const host::RawImage*>(&graphic)) {
        if (raw->texture) picture = &raw->texture;
    } else {
        return;  // a bare graphic only catches taps
    }
    // Without a picture the colour fills the rectangle.
    if (!picture) {
        target_.Fill(screen, tint);
        return;
    }
    PictureDraw draw;
    draw.picture = picture;
    draw.part = part;
    draw.screen = screen;
    draw.tint = tint;
    // A negative scale mirrors the picture (a tray's arrow turned the other way), as in the world.
    draw.flipX = placement.scale.x < 0;
    draw.flipY = placement.scale.y < 0;
    target_.Picture(draw);
}

void FramePainter::DrawText(const host::Text& text, const host::Rect& screen, float pixelsPerUnit,
                            host::Color tint) {
    // Anchors count row by row: 5 gives column 2 and row 1, so right and middle. The clamp keeps
    // other values within the grid.
    const int anchor = std::clamp(static_cast<int>(text.alignment), 0, 8);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // A best-fit or grown label is drawn in the lines the engine fitted, so that it shows what the
    // layout worked out; the others wrap here as they always have.
    const host::TextBlock& block = text.Layout();
    const bool laidOut = text.resizeTextForBestFit || block.fontSize != text.fontSize;
    const host::TextBlock* fitted = laidOut ? &block : nullptr;
    const int units = fitted ? fitted->fontSize : text.fontSize;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(units) * pixelsPerUnit));
    const int wrapWidth = fitted ? 0 : static_cast<int>(std::lround(screen.width));
    // Done before the size check below, because an empty field has no text to draw but still shows
    // its caret.
    DrawCaret(text, screen, pixelSize, tint);
    const std::string shown = fitted ? JoinLines(fitted->lines) : text.DisplayedText();
    const TextDraw draw{shown, pixelSize, wrapWidth, static_cast<TextJustify>(column)};
    const Extent size = target_.TextSize(draw);
    if (size.width <= 0) return;
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    // Whole pixels keep the glyphs sharp.
    const float x = std::round(screen.x + (screen.width - width) * static_cast<float>(column) / 2);
    // y runs up, so row 0 gets the whole spare height: a label 40 high in a box 100 high starts
    // 60, 30 or 0 above the bottom for upper, middle and lower.
    const float y = std::round(screen.y + (screen.height - height) * static_cast<float>(2 - row) / 2);
    target_.Text(draw, {x, y}, tint);
}

void FramePainter::DrawCaret(const host::Text& text, const host::Rect& screen, int pixelSize,
                             host::Color tint) {
    const host::InputField* field = host::InputField::Focused();
    if (!field || field->textComponent.get() != &text) return;
    // On for the first half of every second of real time.
    if (std::fmod(host::Time::unscaledTime(), kCaretBlinkSeconds) >= kCaretBlinkSeconds / 2) return;
    const std::string shown = field->displayText();
    const Extent line = target_.Measure(shown, pixelSize);
    // displayCaret serves as a byte count here; the width of the text before it is the caret's
    // offset into the line.
    const Extent before = target_.Measure(shown.substr(0, field->displayCaret()), pixelSize);
    if (line.height <= 0) return;
    const int anchor = std::clamp(static_cast<int>(text.alignment), 0, 8);
    const float column = static_cast<float>(anchor % 3), row = static_cast<float>(anchor / 3);
    const float width = static_cast<float>(line.width), height = static_cast<float>(line.height);
    // Aligned as in DrawText, with the line's start rounded before the whole-pixel offset is
    // added. In a box at x 100 and 300 wide, a centred line of 120 starts at 190; 50 pixels of
    // text before the caret put it at 240.
    const float x =
        std::round(screen.x + (screen.width - width) * column / 2) + static_cast<float>(before.width);
    const float y = std::round(screen.y + (screen.height - height) * (2 - row) / 2);
    // A fourteenth of the font size, but at least one pixel: size 28 gives 2, while size 6 would
    // round to 0.
    const float thickness = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 14));
    target_.Fill({x, y, thickness, height}, tint);
}

}  // namespace orrin::screen
