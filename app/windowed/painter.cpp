#include "windowed/painter.h"

#include <cmath>

namespace orrin::windowed {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(host::Mathf::Clamp01(channel) * 255)); }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), pictures_(renderer), texts_(renderer, std::move(fontFile)) {}

void Painter::Begin(const screen::Letterbox& box) {
    screenHeight_ = static_cast<float>(box.height);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect viewport{box.x, box.y, box.width, box.height};
    SDL_RenderSetViewport(renderer_, &viewport);
}

void Painter::Picture(const screen::PictureDraw& draw) {
    SDL_Texture* texture = pictures_.Get(*draw.picture);
    if (!texture) return;
    const std::optional<SDL_Rect> source =
        draw.part ? SourceOf(texture, *draw.picture, *draw.part) : std::nullopt;
    Copy(texture, source ? &*source : nullptr, draw);
}

std::optional<SDL_Rect> Painter::SourceOf(SDL_Texture* texture, const host::Texture& picture,
                                          const host::Rect& part) {
    const float pictureWidth = static_cast<float>(picture.width());
    const float pictureHeight = static_cast<float>(picture.height());
    const bool whole = part == host::Rect{0, 0, pictureWidth, pictureHeight};
    if (!texture || whole || pictureWidth <= 0 || pictureHeight <= 0) return std::nullopt;
    // An SVG may rasterise at another size than its header gives.
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float sx = static_cast<float>(textureWidth) / pictureWidth;
    const float sy = static_cast<float>(textureHeight) / pictureHeight;
    return SDL_Rect{static_cast<int>(std::lround(part.x * sx)),
                    static_cast<int>(std::lround((pictureHeight - part.y - part.height) * sy)),
                    static_cast<int>(std::lround(part.width * sx)),
                    static_cast<int>(std::lround(part.height * sy))};
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, const screen::PictureDraw& draw) {
    if (draw.tint.a <= 0) return;
    SDL_SetTextureColorMod(texture, ToByte(draw.tint.r), ToByte(draw.tint.g), ToByte(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(draw.tint.a));
    const SDL_FRect target = ToTarget(draw.screen);
    const SDL_FPoint centre{draw.pivot.x * target.w, (1 - draw.pivot.y) * target.h};
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on its y-down target.
    SDL_RenderCopyExF(renderer_, texture, source, &target, -draw.degrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void Painter::Fill(const host::Rect& screen, host::Color color) {
    if (color.a <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    const SDL_FRect target = ToTarget(screen);
    SDL_RenderFillRectF(renderer_, &target);
}

screen::Extent Painter::TextSize(const screen::TextDraw& text) {
    const TextCache::Rendered rendered = texts_.Get(text);
    return rendered.texture ? screen::Extent{rendered.width, rendered.height} : screen::Extent{};
}

void Painter::Text(const screen::TextDraw& text, host::Vector2 at, host::Color tint) {
    const TextCache::Rendered rendered = texts_.Get(text);
    if (!rendered.texture) return;
    screen::PictureDraw draw;
    draw.screen = {at.x, at.y, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
    draw.tint = tint;
    Copy(rendered.texture, nullptr, draw);
}

screen::Extent Painter::Measure(std::string_view text, int pixelSize) {
    const TextCache::Extent extent = texts_.Measure(std::string(text), pixelSize);
    return {extent.width, extent.height};
}

void Painter::Clip(const std::optional<host::Rect>& screen) {
    if (!screen) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect target = ToTarget(*screen);
    const int x0 = static_cast<int>(std::floor(target.x)), y0 = static_cast<int>(std::floor(target.y));
    const int x1 = static_cast<int>(std::ceil(target.x + target.w));
    const int y1 = static_cast<int>(std::ceil(target.y + target.h));
    const SDL_Rect pixels{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

SDL_FRect Painter::ToTarget(const host::Rect& screen) const {
    return {screen.x, screenHeight_ - screen.y - screen.height, screen.width, screen.height};
}

}  // namespace orrin::windowed
