#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "screen/draw_target.h"
#include "windowed/sdl_ptr.h"

namespace orrin::windowed {

using screen::TextJustify;

// Labels rendered through SDL_ttf in one font, white on clear so that a draw tints them with the
// label's colour. A rendering is kept while it is drawn and freed once it has not been for a
// while, so a label whose text changes every frame leaves nothing behind.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, std::string fontFile);

    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // `text` at `pixelSize`, its lines wrapped at `wrapWidth` pixels (0: only at line breaks) and
    // justified within the block. Nothing for an empty text or when the font cannot be read.
    Rendered Get(const std::string& text, int pixelSize, int wrapWidth, TextJustify justify);
    Rendered Get(const screen::TextDraw& text) {
        return Get(std::string(text.text), text.pixelSize, text.wrapWidth, text.justify);
    }
    // The width of `text` on one line and the font's line height, in pixels at `pixelSize`; zeros
    // when the font cannot be read.
    struct Extent {
        int width = 0;
        int height = 0;
    };
    Extent Measure(const std::string& text, int pixelSize);

    // Once per drawn frame.
    void EndFrame();

  private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool fontMissing_ = false;
    // The font file, read once for every size; the fonts read from it in place.
    std::optional<std::string> fontBytes_;
    std::map<int, FontPtr> fonts_;
    std::unordered_map<std::string, Entry> rendered_;
    long long frame_ = 0;
};

}  // namespace orrin::windowed
