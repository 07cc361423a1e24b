/*
 * Turns the painter's draw calls into recorded calls on the page's canvas. Begin stores the screen
 * height, which later calls need to turn y running up into canvas rows running down; they add
 * closures to record_, and End plays the record. Text is laid out into cached blocks that TextSize
 * and Text share. Layout, Text and Measure clamp the pixel size alike, so that measuring and
 * drawing agree.
 */
#include "web/canvas_target.h"

#include <algorithm>

#include "host/log.h"
#include "host/render/picture.h"
#include "host/ui/font.h"
#include "host/ui/text_layout.h"

extern "C" {
int orrin_canvas_open(const char* fontFile);
int orrin_canvas_pending();
void orrin_canvas_begin(int x, int y, int width, int height);
void orrin_canvas_end();
void orrin_canvas_sweep();
void orrin_canvas_clip(int on, float x, float y, float width, float height);
void orrin_canvas_fill(float x, float y, float width, float height, float r, float g, float b, float a);
int orrin_canvas_picture(const char* file, float pictureWidth, float pictureHeight, int part, float partX,
                         float partY, float partWidth, float partHeight, float x, float y, float width,
                         float height, float r, float g, float b, float a, double degrees, float pivotX,
                         float pivotY, int flipX, int flipY);
void orrin_canvas_text(const char* lines, const float* lefts, int count, int pixelSize, int lineSkip,
                       float top, float r, float g, float b, float a);
}

namespace orrin::web {

bool CanvasTarget::Open(const std::string& fontFile) {
    // One file serves both the engine's layout and the canvas, so that measured widths fit the
    // glyphs drawn.
    host::Font::UseForLabels(fontFile);
    return orrin_canvas_open(fontFile.c_str()) != 0;
}

bool CanvasTarget::Loading() { return orrin_canvas_pending() > 0; }

void CanvasTarget::Begin(const screen::Letterbox& box) {
    screenHeight_ = static_cast<float>(box.height);
    record_.Add(
        [box] {
            orrin_canvas_begin(box.x, box.y, box.width, box.height);
            return true;
        },
        box.x, box.y, box.width, box.height);
}

void CanvasTarget::End() {
    record_.Add([] {
        orrin_canvas_end();
        return true;
    });
    // A face still loading changes how the same labels look.
    record_.Play(Loading());
    orrin_canvas_sweep();
    ++frameCount_;
    // A block used in the frame just ended is already 1 old here, since the count has moved on.
    // Layout renews lastUsed on each lookup, so only labels no longer asked for age further.
    std::erase_if(blocks_, [&](const auto& item) {
        return frameCount_ - item.second.lastUsed > screen::kTextKeepFrames;
    });
}

void CanvasTarget::Picture(const screen::PictureDraw& draw) {
    const host::Texture& picture = *draw.picture;
    // Downloaded pictures come with the platform, which the page does not have yet.
    if (picture.file().empty() || draw.tint.a <= 0) return;
    // Without a part this is all zeros, and `whole` marks the difference. In a picture 256 high, a
    // part 64 high at y 32 starts 256 - 32 - 64 = 160 rows down.
    const host::Rect part = draw.part.value_or(host::Rect{});
    // The canvas's rows run down: a part from the picture's lower left starts that far from its top.
    const float partTop = static_cast<float>(picture.height()) - part.y - part.height;
    const float x = draw.screen.x, top = TopOf(draw.screen), width = draw.screen.width,
                height = draw.screen.height;
    const bool whole = !draw.part.has_value();
    // `picture` is copied into the closure because `draw` holds only a pointer to it, which need
    // not outlive this call.
    record_.Add(
        [this, picture, part, partTop, whole, x, top, width, height, draw] {
            const int drawn = orrin_canvas_picture(
                picture.file().c_str(), static_cast<float>(picture.width()),
                static_cast<float>(picture.height()), !whole, part.x, partTop, part.width, part.height, x,
                top, width, height, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a, draw.degrees,
                draw.pivot.x, 1 - draw.pivot.y, draw.flipX, draw.flipY);
            // insert reports a file as new only once, so a picture that fails again logs no second
            // warning. A failure still returns true; only a result of 0 counts as not drawn.
            if (drawn < 0 && unreadable_.insert(picture.file()).second)
                host::Log::Warning("Picture unreadable: " + picture.path());
            return drawn != 0;
        },
        picture.file(), whole, part.x, part.y, part.width, part.height, x, top, width, height, draw.tint.r,
        draw.tint.g, draw.tint.b, draw.tint.a, draw.degrees, draw.pivot.x, draw.pivot.y, draw.flipX,
        draw.flipY);
}

void CanvasTarget::Fill(const host::Rect& screen, host::Color color) {
    if (color.a <= 0) return;
    const float top = TopOf(screen);
    record_.Add(
        [screen, top, color] {
            orrin_canvas_fill(screen.x, top, screen.width, screen.height, color.r, color.g, color.b, color.a);
            return true;
        },
        screen.x, top, screen.width, screen.height, color.r, color.g, color.b, color.a);
}

const CanvasTarget::Block* CanvasTarget::Layout(const screen::TextDraw& text) {
    // Clamped before the key is made, so that larger requests share one block. The text comes last
    // in the key, so its own digits and spaces cannot be mistaken for the three numbers before it,
    // as in "30 400 1 Next".
    const int pixelSize = std::min(text.pixelSize, host::Font::kLargestPixelSize);
    std::string key = std::to_string(pixelSize) + ' ' + std::to_string(text.wrapWidth) + ' ' +
                      std::to_string(static_cast<int>(text.justify)) + ' ';
    key += text.text;
    auto found = blocks_.find(key);
    if (found == blocks_.end()) {
        host::Font* font = host::Font::Labels();
        // Nothing is cached without a font, so a later call tries again.
        if (!font) return nullptr;
        const host::TextBlock laid = host::WrapText(*font, text.text, pixelSize, std::max(text.wrapWidth, 0));
        Block block;
        block.lineSkip = font->LineSkip(pixelSize);
        block.width = laid.width;
        block.height = block.lineSkip * static_cast<int>(laid.lines.size());
        // 0, 0.5 or 1 for left, centre and right: in a block 200 wide, a centred line of 120
        // starts at 80 * 0.5 = 40.
        const float share = static_cast<float>(text.justify) / 2;
        for (const std::string& line : laid.lines) {
            // Tests `lefts`, not `lines`: an empty first line leaves `lines` empty but still needs
            // its break.
            if (!block.lefts.empty()) block.lines += '\n';
            block.lines += line;
            block.lefts.push_back(static_cast<float>(laid.width - font->Width(line, pixelSize)) * share);
        }
        found = blocks_.emplace(std::move(key), std::move(block)).first;
    }
    found->second.lastUsed = frameCount_;
    // Adding other blocks does not move this one, so the pointer holds until End drops the block.
    return &found->second;
}

screen::Extent CanvasTarget::TextSize(const screen::TextDraw& text) {
    if (text.text.empty() || text.pixelSize <= 0) return {};
    const Block* block = Layout(text);
    return block ? screen::Extent{block->width, block->height} : screen::Extent{};
}

void CanvasTarget::Text(const screen::TextDraw& text, host::Vector2 at, host::Color tint) {
    if (text.text.empty() || text.pixelSize <= 0 || tint.a <= 0) return;
    const Block* block = Layout(text);
    if (!block || block->lefts.empty()) return;
    // A copy, since the cached edges are relative to the block and serve the same label at other
    // positions.
    std::vector<float> lefts = block->lefts;
    for (float& left : lefts) left += at.x;
    // `at` is the block's lower left corner: on a screen 720 high, a block 60 high at y 100 has
    // its top at 560.
    const float top = screenHeight_ - at.y - static_cast<float>(block->height);
    const int pixelSize = std::min(text.pixelSize, host::Font::kLargestPixelSize);
    record_.Add(
        [lines = block->lines, lefts, pixelSize, lineSkip = block->lineSkip, top, tint] {
            orrin_canvas_text(lines.c_str(), lefts.data(), static_cast<int>(lefts.size()), pixelSize,
                              lineSkip, top, tint.r, tint.g, tint.b, tint.a);
            return true;
        },
        block->lines, at.x, top, pixelSize, tint.r, tint.g, tint.b, tint.a);
}

screen::Extent CanvasTarget::Measure(std::string_view text, int pixelSize) {
    host::Font* font = host::Font::Labels();
    if (!font || pixelSize <= 0) return {};
    pixelSize = std::min(pixelSize, host::Font::kLargestPixelSize);
    // Empty text still gets a line height, which lets DrawCaret show a caret in an empty field.
    return {text.empty() ? 0 : font->Width(text, pixelSize), font->LineSkip(pixelSize)};
}

void CanvasTarget::Clip(const std::optional<host::Rect>& screen) {
    // No rectangle turns clipping off; the zeros then only fill the arguments.
    const host::Rect area = screen.value_or(host::Rect{});
    const float top = screen ? TopOf(area) : 0;
    const bool on = screen.has_value();
    record_.Add(
        [on, area, top] {
            orrin_canvas_clip(on, area.x, top, area.width, area.height);
            return true;
        },
        on, area.x, top, area.width, area.height);
}

}  // namespace orrin::web
