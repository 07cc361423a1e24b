/*
 * Renders labels to textures and keeps them under a key of size, wrap width, justification and
 * text. Get renders on a miss, with a font that Font opens once for each pixel size, and stamps
 * the entry with the current frame; EndFrame advances the frame count and frees entries left
 * unused too long. The cache owns the textures it returns, so a caller must not free one or hold
 * it past EndFrame.
 */
#include "windowed/text_cache.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "host/log.h"
#include "host/ui/font.h"

namespace orrin::windowed {

namespace {

int WrappedAlign(TextJustify justify) {
    switch (justify) {
        case TextJustify::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextJustify::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextJustify::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Empty when it cannot be read.
std::string WholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TTF_Font* TextCache::Font(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second.get();
    // After one failure no further size is tried, though sizes opened earlier are still found
    // above.
    if (fontMissing_) return nullptr;
    // Not to be changed once filled: open fonts keep reading from this buffer. It is declared
    // before fonts_, so it is destroyed after them.
    if (!fontBytes_) fontBytes_ = WholeFile(fontFile_);
    // A file that cannot be read is opened by name, for SDL_ttf's own reason in the log.
    FontPtr font(
        fontBytes_->empty()
            ? TTF_OpenFont(fontFile_.c_str(), pixelSize)
            : TTF_OpenFontRW(SDL_RWFromConstMem(fontBytes_->data(), static_cast<int>(fontBytes_->size())), 1,
                             pixelSize));
    if (!font) {
        // One line for the whole run: every label would say the same.
        host::Log::Error("Font unreadable, labels are not drawn: " + fontFile_ + " (" + TTF_GetError() + ")");
        fontMissing_ = true;
        return nullptr;
    }
    return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

TextCache::Rendered TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                   TextJustify justify) {
    if (text.empty() || pixelSize <= 0) return {};
    // Clamped before the key is built, so sizes above the limit share one font and one entry, as
    // do a wrap width of -5 and one of 0.
    pixelSize = std::min(pixelSize, host::Font::kLargestPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // The text comes last, so spaces or digits in it cannot be mistaken for the numbers before it.
    std::string key = std::to_string(pixelSize) + ' ' + std::to_string(wrapWidth) + ' ' +
                      std::to_string(static_cast<int>(justify)) + ' ' + text;
    auto found = rendered_.find(key);
    if (found == rendered_.end()) {
        TTF_Font* font = Font(pixelSize);
        if (!font) return {};
        // The alignment is state of the font, which labels of the same size share, so it is set
        // before each rendering.
        TTF_SetFontWrappedAlign(font, WrappedAlign(justify));
        SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth)));
        Entry entry;
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
        }
        // The entry is kept even without a texture, so a label that fails is not rendered and
        // logged again in each frame that asks for it.
        if (!entry.texture) host::Log::Warning("Label not drawn: " + text + " (" + SDL_GetError() + ")");
        found = rendered_.emplace(std::move(key), std::move(entry)).first;
    }
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    return {entry.texture.get(), entry.width, entry.height};
}

// Measured afresh on each call, without wrapping. An empty text has width 0 but still the height
// of a line.
TextCache::Extent TextCache::Measure(const std::string& text, int pixelSize) {
    if (pixelSize <= 0) return {};
    TTF_Font* font = Font(std::min(pixelSize, host::Font::kLargestPixelSize));
    if (!font) return {};
    Extent extent{0, TTF_FontHeight(font)};
    if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &extent.width, nullptr) != 0) extent.width = 0;
    return extent;
}

// A label used in the frame just ended is 1 frame old after the increment; it is freed once its
// age exceeds kTextKeepFrames.
void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(rendered_,
                  [&](const auto& item) { return frame_ - item.second.lastUsed > screen::kTextKeepFrames; });
}

}  // namespace orrin::windowed
