#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "screen/draw_target.h"
#include "screen/frame_painter.h"
#include "screen/frame_record.h"

namespace orrin::web {

// Draws the engine's frame (screen::FramePainter) on the page's canvas through its 2D context, and
// only when it differs from the frame before (FrameRecord).
// Labels are laid out here with the engine's own font reader, the lines the other front ends
// draw, and set by the browser in the same face; pictures are decoded by the browser.
class CanvasTarget : private screen::DrawTarget {
  public:
    // False when the page has no canvas to draw on.
    static bool Open(const std::string& fontFile);
    // Whether the labels' face is still being read.
    static bool Loading();

    void Draw(const screen::Letterbox& box) { frame_.Draw(box); }
    void SetPointer(std::optional<host::Vector2> screen, bool pressed) { frame_.SetPointer(screen, pressed); }
    // Whether the canvas shows the last frame whole: no picture of it is still being read.
    bool whole() const { return record_.whole(); }

  private:
    struct Block {
        std::string lines;  // joined by line breaks
        std::vector<float> lefts;
        int width = 0;
        int height = 0;
        int lineSkip = 0;
        long long lastUsed = 0;
    };

    void Begin(const screen::Letterbox& box) override;
    void End() override;
    void Picture(const screen::PictureDraw& draw) override;
    void Fill(const host::Rect& screen, host::Color color) override;
    screen::Extent TextSize(const screen::TextDraw& text) override;
    void Text(const screen::TextDraw& text, host::Vector2 at, host::Color tint) override;
    screen::Extent Measure(std::string_view text, int pixelSize) override;
    void Clip(const std::optional<host::Rect>& screen) override;

    // The block laid out, from the cache; nullptr when no font can be read.
    const Block* Layout(const screen::TextDraw& text);
    // The top of a screen rectangle on the canvas, within the letterboxed screen.
    float TopOf(const host::Rect& screen) const { return screenHeight_ - screen.y - screen.height; }

    screen::FramePainter frame_{*this};
    screen::FrameRecord record_;
    float screenHeight_ = 0;
    long long frameCount_ = 0;
    std::unordered_map<std::string, Block> blocks_;
    std::unordered_set<std::string> unreadable_;
};

}  // namespace orrin::web
