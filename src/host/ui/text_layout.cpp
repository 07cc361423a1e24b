/*
 * Splits text into paragraphs at its line breaks, then fills lines greedily word by word,
 * measuring candidates with the font. FitText repeats that whole layout at falling sizes until one
 * fits, so its cost grows with the distance between the sizes. UnmeasuredText uses the same
 * paragraph split but needs no font.
 */
#include "host/ui/text_layout.h"

#include <algorithm>

#include "host/ui/font.h"
#include "host/utf8.h"

namespace host {

namespace {

// Collects the finished lines of successive paragraphs; WrapText moves them out once the last
// paragraph is in.
class LineBreaker {
  public:
    LineBreaker(Font& font, int fontSize, int wrapWidth) : font_(font), size_(fontSize), wrap_(wrapWidth) {}

    void Paragraph(std::string_view paragraph) {
        std::string line;
        // Nothing on the line but what a break left: the spaces there are dropped.
        bool fresh = true;
        // The bound is inclusive so that an empty paragraph still yields one empty word, and with
        // it one blank line.
        for (size_t at = 0; at <= paragraph.size();) {
            const size_t space = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string word(paragraph.substr(at, space - at));
            at = space + 1;
            if (!fresh && Fits(line + ' ' + word)) {
                line += ' ' + word;
            } else {
                if (!fresh) Push(std::move(line));
                line = word;
                // An empty word here comes from a further space at the break; staying fresh lets
                // the next word replace it instead of following a blank line.
                fresh = word.empty();
            }
            // What remains of a split word stays open, so the next word can still join it.
            line = SplitLongWord(std::move(line));
        }
        Push(std::move(line));
    }

    std::vector<std::string> lines;
    bool wordsBroken = false;

  private:
    bool Fits(const std::string& line) const { return wrap_ <= 0 || font_.Width(line, size_) <= wrap_; }

    // Pushes whole lines off the front of a line that is one word too wide for a line of its own.
    std::string SplitLongWord(std::string line) {
        while (!Fits(line)) {
            // The longest front that fits, but never less than one character.
            size_t cut = utf8::Next(line, 0);
            while (cut < line.size()) {
                const size_t next = utf8::Next(line, cut);
                if (!Fits(line.substr(0, next))) break;
                cut = next;
            }
            // A single character wider than the wrap width stays whole; splitting it off would
            // leave an empty line behind.
            if (cut >= line.size()) break;
            wordsBroken = true;
            Push(line.substr(0, cut));
            line.erase(0, cut);
        }
        return line;
    }

    void Push(std::string line) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
    }

    Font& font_;
    int size_;
    int wrap_;
};

// The text between its line breaks, each without a "\r" before its break.
std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    // A final line break gives one more, empty paragraph: "a\n" yields "a" and "".
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view paragraph = text.substr(at, end - at);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        paragraphs.push_back(paragraph);
        at = end + 1;
    }
    return paragraphs;
}

}  // namespace

TextBlock UnmeasuredText(std::string_view text, int fontSize) {
    TextBlock block;
    block.fontSize = fontSize;
    for (std::string_view paragraph : Paragraphs(text)) block.lines.emplace_back(paragraph);
    return block;
}

TextBlock WrapText(Font& font, std::string_view text, int fontSize, int wrapWidth) {
    LineBreaker breaker(font, fontSize, wrapWidth);
    for (std::string_view paragraph : Paragraphs(text)) breaker.Paragraph(paragraph);
    TextBlock block;
    block.fontSize = fontSize;
    block.lines = std::move(breaker.lines);
    block.wordsBroken = breaker.wordsBroken;
    for (const std::string& line : block.lines)
        block.width = std::max(block.width, font.Width(line, fontSize));
    block.height = static_cast<int>(block.lines.size()) * font.LineSkip(fontSize);
    // Judges the width alone; FitText adds the height.
    block.fits = wrapWidth <= 0 || block.width <= wrapWidth;
    return block;
}

TextBlock FitText(Font& font, std::string_view text, int largest, int smallest, int width, int height) {
    smallest = std::max(1, std::min(smallest, largest));
    // For sizes 20 down to 12 this tries 20 to 13; 12 is laid out below and returned even with
    // broken words.
    for (int size = largest; size > smallest; --size) {
        TextBlock block = WrapText(font, text, size, width);
        if (block.fits && !block.wordsBroken && block.height <= height) return block;
    }
    TextBlock block = WrapText(font, text, smallest, width);
    block.fits = block.fits && block.height <= height;
    return block;
}

}  // namespace host
