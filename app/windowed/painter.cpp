/*
 * Paints a frame with an SDL renderer in layers: black everywhere, then inside the letterbox the
 * camera's background, the world, the interface, the focus ring and the notice. Rectangles are
 * worked out in screen pixels from the lower left, and ToTarget flips them to SDL's top-left
 * origin as they are drawn. That flip depends on screenHeight_, so the letterbox's height is
 * stored before anything is filled or copied.
 */
#include "windowed/painter.h"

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

namespace orrin::windowed {

namespace {

// Clamping comes first so that a channel outside 0 to 1 cannot wrap round in the byte: 1.2 gives
// 255, and 0.5 gives 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(host::Mathf::Clamp01(channel) * 255)); }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), pictures_(renderer), texts_(renderer, std::move(fontFile)) {}

void Painter::Draw(const Letterbox& box) {
    screenHeight_ = static_cast<float>(box.height);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole target, which is what makes the bars outside the letterbox black.
    SDL_RenderClear(renderer_);
    const SDL_Rect viewport{box.x, box.y, box.width, box.height};
    // From here on, coordinates count from the letterbox's corner, and drawing is clipped to it.
    SDL_RenderSetViewport(renderer_, &viewport);
    const host::Camera* camera = host::Camera::main();
    host::Color background = camera ? camera->backgroundColor : host::Color::black();
    // Fill blends, so a background with a lower alpha would be darkened by the black beneath it.
    background.a = 1;
    Fill({0, 0, static_cast<float>(box.width), screenHeight_}, background);
    DrawWorld();
    DrawUi();
    DrawFocusRing();
    DrawNotice(static_cast<float>(box.width));
    // Comes after DrawNotice, the last step here to draw a texture taken from texts_.
    texts_.EndFrame();
}

void Painter::DrawFocusRing() {
    const host::SceneObject* focused = host::Focus::Current();
    const std::optional<host::Rect> box =
        focused && focused->activeInHierarchy() ? host::Focus::ScreenBox(*focused) : std::nullopt;
    if (!box) return;
    // Sized as the interface is, a little outside the target so that it hides none of it.
    const float scale = screenHeight_ / 720;
    // The gap includes the line's own width, leaving 3 scaled pixels between target and ring. At
    // 720 high the line is 4 wide and the gap 7; at 1080 they are 6 and 10.5. The floor of 2 keeps
    // the line visible on small screens.
    const float width = std::max(2.0f, std::round(4 * scale)), gap = 3 * scale + width;
    const host::Rect ring{box->x - gap, box->y - gap, box->width + 2 * gap, box->height + 2 * gap};
    const host::Color gold{0.98f, 0.78f, 0.12f, 1};
    // With y pointing up, this is the bottom edge and the next one the top. The bars overlap at
    // the corners, which does not show because the gold is opaque.
    Fill({ring.x, ring.y, ring.width, width}, gold);
    Fill({ring.x, ring.y + ring.height - width, ring.width, width}, gold);
    Fill({ring.x, ring.y, width, ring.height}, gold);
    Fill({ring.x + ring.width - width, ring.y, width, ring.height}, gold);
}

void Painter::DrawNotice(float screenWidth) {
    const std::string& notice = host::Notice::Current();
    if (notice.empty()) return;
    // Sized as the interface is: for a 720 pixel high screen.
    const float scale = screenHeight_ / 720;
    // The font is 20 pixels at 720 high and 30 at 1080. On a screen 1280 wide, the wrap width
    // below stops at 460.
    const int pixelSize = static_cast<int>(std::lround(20 * scale));
    // As wide as its words, up to the room between the overlay's banner (left of the middle) and
    // the corner button on the right, so it hides as little as it can and neither covers the other.
    const int wrap = std::min(texts_.Measure(notice, pixelSize).width, static_cast<int>(screenWidth * 0.36f));
    const TextCache::Rendered rendered = texts_.Get(notice, pixelSize, wrap, TextJustify::Center);
    if (!rendered.texture) return;
    const float width = static_cast<float>(rendered.width), height = static_cast<float>(rendered.height);
    const float margin = 14 * scale;
    // A strip along the top edge.
    const host::Rect back{screenWidth * 0.74f - width / 2 - margin,
                          screenHeight_ - 8 * scale - height - margin, width + 2 * margin, height + margin};
    // The strip is centred 74% of the way across, and its upper edge lies 8 scaled pixels below
    // the screen's.
    Fill(back, {0.07f, 0.08f, 0.11f, 0.85f});
    Blit blit;
    blit.texture = rendered.texture;
    // Whole-pixel positions keep the rendered text sharp, as it is copied at its own size.
    blit.screen = {std::round(back.x + margin), std::round(back.y + margin / 2), width, height};
    blit.tint = host::Color::white();
    Draw(blit);
}

void Painter::DrawWorld() {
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
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
    for (const Item& item : items) DrawRenderer(*item.renderer);
}

void Painter::DrawRenderer(const host::Renderer& renderer) {
    Blit blit;
    // World units. Renderers that are not sprites keep this one-unit square, which the transform's
    // scale then stretches.
    host::Vector2 size{1, 1};
    if (const auto* sprite = dynamic_cast<const host::SpriteRenderer*>(&renderer)) {
        if (!sprite->sprite) return;
        const host::Texture& picture = sprite->sprite.texture();
        const host::Rect part = sprite->sprite.rect();
        blit.texture = pictures_.Get(picture);
        blit.source = SourceOf(blit.texture, picture, part);
        size = host::Vector2{part.width, part.height} / kSpritePixelsPerUnit;
        blit.pivot = sprite->sprite.pivot();
        blit.tint = sprite->color;
    } else {
        blit.texture = pictures_.Get(renderer.material.mainTexture);
        blit.tint = renderer.material.color;
    }
    if (!blit.texture) return;

    const host::Transform& transform = renderer.transform();
    const host::Vector3 position = transform.position();
    const host::Camera* camera = host::Camera::main();
    // Under a perspective camera, a point level with or behind it has no usable projection. Only z
    // is compared, so the camera is taken to look along positive z.
    if (camera && !camera->orthographic && position.z <= camera->transform().position().z) return;
    const host::Vector2 at = host::WorldToScreen(position);
    // Pixels per world unit at this depth, found by projecting a second point one unit to the
    // right. If the two land at x 400 and 460, a sprite 2 units wide at scale 1.5 becomes 180
    // pixels wide.
    const float perUnit = host::WorldToScreen(position + host::Vector3{1, 0, 0}).x - at.x;
    const host::Vector3 scale = transform.lossyScale();
    // A mirrored picture is mirrored about its pivot.
    if (scale.x < 0) {
        blit.flip = static_cast<SDL_RendererFlip>(blit.flip | SDL_FLIP_HORIZONTAL);
        // Flipping turns the picture within its rectangle, so the pivot moves to the other side:
        // 0.25 becomes 0.75, and the same spot of the picture stays on the position.
        blit.pivot.x = 1 - blit.pivot.x;
    }
    if (scale.y < 0) {
        blit.flip = static_cast<SDL_RendererFlip>(blit.flip | SDL_FLIP_VERTICAL);
        blit.pivot.y = 1 - blit.pivot.y;
    }
    const float width = size.x * std::abs(scale.x) * perUnit;
    const float height = size.y * std::abs(scale.y) * perUnit;
    // Steps back from the pivot to the lower left corner: with the pivot at 0.5, x 400 and width
    // 180, the left edge is 310.
    blit.screen = {at.x - blit.pivot.x * width, at.y - blit.pivot.y * height, width, height};
    // The angle is read from where the rotation sends the local x axis; a quarter turn about z
    // gives (0, 1, 0), so 90 degrees.
    const host::Vector3 right = transform.rotation() * host::Vector3{1, 0, 0};
    blit.degrees = std::atan2(right.y, right.x) * 180 / std::numbers::pi;
    Draw(blit);
}

std::optional<SDL_Rect> Painter::SourceOf(SDL_Texture* texture, const host::Texture& picture,
                                          const host::Rect& part) {
    const float pictureWidth = static_cast<float>(picture.width());
    const float pictureHeight = static_cast<float>(picture.height());
    const bool whole = part == host::Rect{0, 0, pictureWidth, pictureHeight};
    // No rectangle means the entire texture is copied; this also keeps a zero size out of the
    // divisions below.
    if (!texture || whole || pictureWidth <= 0 || pictureHeight <= 0) return std::nullopt;
    // An SVG may rasterise at another size than its header gives.
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float sx = static_cast<float>(textureWidth) / pictureWidth;
    const float sy = static_cast<float>(textureHeight) / pictureHeight;
    // Flips y, then scales. In a picture 200 high, a part at y 50 and 30 high starts 120 from the
    // top, or 240 in a texture twice as tall.
    return SDL_Rect{static_cast<int>(std::lround(part.x * sx)),
                    static_cast<int>(std::lround((pictureHeight - part.y - part.height) * sy)),
                    static_cast<int>(std::lround(part.width * sx)),
                    static_cast<int>(std::lround(part.height * sy))};
}

void Painter::Draw(const Blit& blit) {
    if (!blit.texture || blit.tint.a <= 0) return;
    // The tint stays on the texture, which other blits may share, so it is set again before each
    // copy.
    SDL_SetTextureColorMod(blit.texture, ToByte(blit.tint.r), ToByte(blit.tint.g), ToByte(blit.tint.b));
    SDL_SetTextureAlphaMod(blit.texture, ToByte(blit.tint.a));
    const SDL_FRect target = ToTarget(blit.screen);
    // SDL wants the turning point relative to the target's top left, so a pivot y of 0 becomes the
    // full height, the bottom edge.
    const SDL_FPoint centre{blit.pivot.x * target.w, (1 - blit.pivot.y) * target.h};
    const SDL_Rect* source = blit.source ? &*blit.source : nullptr;
    // SDL turns clockwise on its y-down target.
    SDL_RenderCopyExF(renderer_, blit.texture, source, &target, -blit.degrees, &centre, blit.flip);
}

void Painter::Fill(const host::Rect& screen, host::Color color) {
    if (color.a <= 0) return;
    // Without blending, the alpha would be ignored and the notice's strip would hide what lies
    // under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    const SDL_FRect target = ToTarget(screen);
    SDL_RenderFillRectF(renderer_, &target);
}

SDL_FRect Painter::ToTarget(const host::Rect& screen) const {
    // On a screen 720 high, a rectangle at y 100 and 50 high starts 570 from the top.
    return {screen.x, screenHeight_ - screen.y - screen.height, screen.width, screen.height};
}

}  // namespace orrin::windowed
