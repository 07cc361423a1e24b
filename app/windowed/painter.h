#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "host/math.h"
#include "host/render/picture.h"
#include "screen/draw_target.h"
#include "screen/frame_painter.h"
#include "screen/letterbox.h"
#include "windowed/picture_cache.h"
#include "windowed/text_cache.h"

namespace orrin::windowed {

// Draws the engine's frame (screen::FramePainter) with an SDL renderer: pictures through
// SDL_image, labels through SDL_ttf.
class Painter : private screen::DrawTarget {
  public:
    Painter(SDL_Renderer* renderer, std::string fontFile);

    void Draw(const screen::Letterbox& box) { frame_.Draw(box); }
    // Where the mouse is on the screen (nothing: off it, or a touch screen) and whether its
    // button is held, for the controls' tints.
    void SetPointer(std::optional<host::Vector2> screen, bool pressed) { frame_.SetPointer(screen, pressed); }

  private:
    void Begin(const screen::Letterbox& box) override;
    void End() override { texts_.EndFrame(); }
    void Picture(const screen::PictureDraw& draw) override;
    void Fill(const host::Rect& screen, host::Color color) override;
    screen::Extent TextSize(const screen::TextDraw& text) override;
    void Text(const screen::TextDraw& text, host::Vector2 at, host::Color tint) override;
    screen::Extent Measure(std::string_view text, int pixelSize) override;
    void Clip(const std::optional<host::Rect>& screen) override;

    // `part` of `picture` (its pixels from its lower left) in `texture`'s pixels from its top left.
    static std::optional<SDL_Rect> SourceOf(SDL_Texture* texture, const host::Texture& picture,
                                            const host::Rect& part);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const screen::PictureDraw& draw);
    // A screen rectangle (pixels from the lower left) in the renderer's viewport (from the top left).
    SDL_FRect ToTarget(const host::Rect& screen) const;

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    screen::FramePainter frame_{*this};
    float screenHeight_ = 0;
};

}  // namespace orrin::windowed
