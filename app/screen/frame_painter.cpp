/*
 * Paints one frame onto a DrawTarget, back to front: background, world, interface, focus ring,
 * notice. The order of the calls in Draw is the only layering there is, as each simply paints over
 * the one before. World objects are sorted, projected through the main camera into screen pixels
 * and handed over as pictures; the ring and the notice are sized from the screen's height, which
 * Draw stores before anything else runs. Without a main camera the background is black and the
 * rest is still drawn.
 */
#include "screen/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/device/notice.h"
#include "host/engine.h"
#include "host/input/focus.h"
#include "host/input/world_raycast.h"
#include "host/render/camera.h"
#include "host/render/renderer.h"

namespace orrin::screen {

void FramePainter::Draw(const Letterbox& box) {
    screenHeight_ = static_cast<float>(box.height);
    target_.Begin(box);
    const host::Camera* camera = host::Camera::main();
    host::Color background = camera ? camera->backgroundColor : host::Color::black();
    // A camera's colour may carry any alpha; the background has to cover the screen fully.
    background.a = 1;
    target_.Fill({0, 0, static_cast<float>(box.width), screenHeight_}, background);
    DrawWorld(camera);
    DrawUi();
    DrawFocusRing();
    DrawNotice(static_cast<float>(box.width));
    target_.End();
}

void FramePainter::DrawFocusRing() {
    const host::SceneObject* focused = host::Focus::Current();
    // Nothing focused, a focused object that is inactive, or one without a box on the screen all
    // mean no ring.
    const std::optional<host::Rect> box =
        focused && focused->activeInHierarchy() ? host::Focus::ScreenBox(*focused) : std::nullopt;
    if (!box) return;
    // Sized as the interface is, a little outside the target so that it hides none of it.
    const float scale = screenHeight_ / 720;
    // On a 720 pixel high screen the strips are 4 thick and the gap is 7, which leaves 3 clear
    // pixels around the target; a 100x40 box gets a 114x54 ring. The minimum of 2 keeps the ring
    // visible on small screens: at 180 high, 4 * 0.25 would give 1. `width` must be declared
    // before `gap`, which uses it.
    const float width = std::max(2.0f, std::round(4 * scale)), gap = 3 * scale + width;
    const host::Rect ring{box->x - gap, box->y - gap, box->width + 2 * gap, box->height + 2 * gap};
    const host::Color gold{0.98f, 0.78f, 0.12f, 1};
    // The four strips overlap at the corners, which does not show because the gold is opaque.
    target_.Fill({ring.x, ring.y, ring.width, width}, gold);
    target_.Fill({ring.x, ring.y + ring.height - width, ring.width, width}, gold);
    target_.Fill({ring.x, ring.y, width, ring.height}, gold);
    target_.Fill({ring.x + ring.width - width, ring.y, width, ring.height}, gold);
}

void FramePainter::DrawNotice(float screenWidth) {
    const std::string& notice = host::Notice::Current();
    if (notice.empty()) return;
    // Sized as the interface is: for a 720 pixel high screen.
    const float scale = screenHeight_ / 720;
    // 20 pixels at a height of 720, 30 at 1080.
    const int pixelSize = static_cast<int>(std::lround(20 * scale));
    // As wide as its words, up to the room between the overlay's banner (left of the middle) and
    // the corner button on the right, so it hides as little as it can and neither covers the other.
    const int wrap =
        std::min(target_.Measure(notice, pixelSize).width, static_cast<int>(screenWidth * 0.36f));
    const TextDraw text{notice, pixelSize, wrap, TextJustify::Center};
    const Extent size = target_.TextSize(text);
    // Without this, text that makes no block would still leave an empty strip on the screen.
    if (size.width <= 0) return;
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    // A full margin goes on the left and on the right, but only half of one above and below the
    // text.
    const float margin = 14 * scale;
    // A strip along the top edge.
    const host::Rect back{screenWidth * 0.74f - width / 2 - margin,
                          screenHeight_ - 8 * scale - height - margin, width + 2 * margin, height + margin};
    // For a 200x24 block on a 1280x720 screen the strip is centred on x = 947.2 and starts at
    // 833.2, 228 wide; it runs from y = 674 to 712, 8 pixels short of the top edge.
    target_.Fill(back, {0.07f, 0.08f, 0.11f, 0.85f});
    // Rounded so that the block starts on whole pixels: 847 and 681 in the same case.
    target_.Text(text, {std::round(back.x + margin), std::round(back.y + margin / 2)}, host::Color::white());
}

void FramePainter::DrawWorld(const host::Camera* camera) {
    // The sort keys are copied out once, so that comparing does not fetch each transform's
    // position again. The pointers are used only within this call.
    struct Item {
        int order;
        float z;
        const host::Renderer* renderer;
    };
    std::vector<Item> items;
    for (const host::Renderer* renderer : host::Engine::Current().FindComponents<host::Renderer>())
        if (renderer->IsActiveAndEnabled())
            items.push_back({renderer->sortingOrder, renderer->transform().position().z, renderer});
    // Higher orders over lower; within one, the farther (larger z) first, so the nearer covers it.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Items (order 1, z 9), (0, 2) and (0, 5) are drawn as (0, 5), (0, 2), (1, 9). Full ties
        // keep the order in which they were found, thanks to the stable sort.
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
    for (const Item& item : items) DrawRenderer(*item.renderer, camera);
}

// Works out size, place, mirroring and turn separately: the rectangle is the unturned one, and the
// target turns it about the pivot.
void FramePainter::DrawRenderer(const host::Renderer& renderer, const host::Camera* camera) {
    PictureDraw draw;
    // In world units: a material's picture keeps this unit square whatever its pixels, while a
    // sprite replaces it.
    host::Vector2 size{1, 1};
    if (const auto* sprite = dynamic_cast<const host::SpriteRenderer*>(&renderer)) {
        if (!sprite->sprite) return;
        draw.picture = &sprite->sprite.texture();
        draw.part = sprite->sprite.rect();
        // A part of 200x50 pixels is 2 by 0.5 units in the world.
        size = host::Vector2{draw.part->width, draw.part->height} / kSpritePixelsPerUnit;
        draw.pivot = sprite->sprite.pivot();
        draw.tint = sprite->color;
    } else {
        draw.picture = &renderer.material.mainTexture;
        draw.tint = renderer.material.color;
    }
    // The pointer is set in both branches; this asks the texture itself whether it holds anything.
    if (!*draw.picture) return;

    const host::Transform& transform = renderer.transform();
    const host::Vector3 position = transform.position();
    // A perspective view has no sensible place on the screen for what lies level with the camera
    // or behind it. An orthographic one has no such limit.
    if (camera && !camera->orthographic && position.z <= camera->transform().position().z) return;
    const host::Vector2 at = host::WorldToScreen(camera, position);
    // Pixels per world unit at this object's depth, measured by projecting a point one unit to its
    // right. In perspective the value shrinks with distance; it serves for the height as well.
    const float perUnit = host::WorldToScreen(camera, position + host::Vector3{1, 0, 0}).x - at.x;
    const host::Vector3 scale = transform.lossyScale();
    // A mirrored picture is mirrored about its pivot.
    if (scale.x < 0) {
        draw.flipX = true;
        // The pivot is counted from the rectangle's left, so it changes sides with the picture:
        // 0.25 becomes 0.75, and the object's position stays on the same point of the picture.
        draw.pivot.x = 1 - draw.pivot.x;
    }
    if (scale.y < 0) {
        draw.flipY = true;
        draw.pivot.y = 1 - draw.pivot.y;
    }
    // The sign of the scale has already become a flip, so only its size counts here.
    const float width = size.x * std::abs(scale.x) * perUnit;
    const float height = size.y * std::abs(scale.y) * perUnit;
    // Placed so that the pivot falls on the object's position: at (640, 360), with a centred pivot
    // and 200x100 pixels, the lower left corner is (540, 310).
    draw.screen = {at.x - draw.pivot.x * width, at.y - draw.pivot.y * height, width, height};
    // The turn is read from where the object's own right side points: a quarter turn about z sends
    // (1, 0) to (0, 1), and atan2 gives 90 degrees, counter-clockwise as PictureDraw counts.
    const host::Vector3 right = transform.rotation() * host::Vector3{1, 0, 0};
    draw.degrees = std::atan2(right.y, right.x) * 180 / std::numbers::pi;
    target_.Picture(draw);
}

}  // namespace orrin::screen
