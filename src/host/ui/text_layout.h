#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Font;

// A label's words set in lines at one size.
struct TextBlock {
    int fontSize = 0;
    std::vector<std::string> lines;
    int width = 0;   // of the widest line
    int height = 0;  // every line's skip
    // Whether the block lies within the box it was laid out for.
    bool fits = true;
    // Whether a word wider than a whole line was broken across lines.
    bool wordsBroken = false;
};

// `text` at `fontSize`, one line per line break, unmeasured: for when no font can be read.
TextBlock UnmeasuredText(std::string_view text, int fontSize);

// Breaks `text` into lines no wider than `wrapWidth` (0: only at its line breaks), as the window's
// text renderer wraps: at spaces, a word wider than a whole line at the last character that fits.
// The spaces at a break are dropped.
TextBlock WrapText(Font& font, std::string_view text, int fontSize, int wrapWidth);

// The block at the largest size from `largest` down to `smallest` that fits `width` x `height`
// with its words whole, lines wrapped at `width`; the one at `smallest` (fits false when it does
// not fit) when none does.
TextBlock FitText(Font& font, std::string_view text, int largest, int smallest, int width, int height);

}  // namespace host
