#pragma once

#include <optional>
#include <string_view>

#include "host/math.h"
#include "screen/letterbox.h"

namespace host {
class Texture;
}

namespace orrin::screen {

// Frames a laid-out or rendered text outlives its last draw: a panel hidden for a moment finds it again.
constexpr long long kTextKeepFrames = 120;

enum class TextJustify { Left = 0, Center = 1, Right = 2 };

// A picture, or a part of it, placed on the screen.
struct PictureDraw {
    const host::Texture* picture = nullptr;
    // Pixels of the picture from its lower left corner; nothing: the whole picture.
    std::optional<host::Rect> part;
    host::Rect screen;
    host::Color tint;
    // Turned counter-clockwise by `degrees` about `pivot` (0 to 1 within `screen`).
    double degrees = 0;
    host::Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
};

// A label's text as one block: its lines wrapped at `wrapWidth` pixels (0: only at line breaks)
// and justified within the block.
struct TextDraw {
    std::string_view text;
    int pixelSize = 0;
    int wrapWidth = 0;
    TextJustify justify = TextJustify::Left;
};

struct Extent {
    int width = 0;
    int height = 0;
};

// What a front end draws a frame with. Rectangles are screen pixels from the screen's lower left
// corner (y up), as the engine places things; the target turns them into its own.
class DrawTarget {
  public:
    virtual ~DrawTarget() = default;

    // The whole drawable area black, and drawing from now on confined to the letterboxed screen.
    virtual void Begin(const Letterbox& box) = 0;
    // Once the frame is drawn.
    virtual void End() = 0;

    // Nothing for a picture the target cannot read (it logs that once).
    virtual void Picture(const PictureDraw& draw) = 0;
    virtual void Fill(const host::Rect& screen, host::Color color) = 0;
    // The size of the block `text` makes; zeros when there is nothing to draw.
    virtual Extent TextSize(const TextDraw& text) = 0;
    // The block with its lower left corner at `at`, tinted.
    virtual void Text(const TextDraw& text, host::Vector2 at, host::Color tint) = 0;
    // The width of `text` on one line and the font's line height, in pixels at `pixelSize`.
    virtual Extent Measure(std::string_view text, int pixelSize) = 0;
    // Drawing from now on only within `screen` (whole pixels around it); nothing: the whole screen.
    virtual void Clip(const std::optional<host::Rect>& screen) = 0;
};

}  // namespace orrin::screen
