#pragma once

#include <optional>
#include <string>

#include "host/component.h"
#include "host/math.h"
#include "host/render/picture.h"
#include "host/ui/text_layout.h"

namespace host {

// Something a canvas draws in its object's rectangle. With raycastTarget it also catches the taps
// that land on that rectangle, whatever its colour.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// A text label. Its words wrap at its rectangle's width. With best fit on, the size shrinks from
// fontSize, down to resizeTextMinSize, until the words fit the rectangle, as common UI engines do.
class Text : public Graphic {
  public:
    Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    // Shown in the game's language: `text` stays the English source and the label shows its
    // translation, so it follows a change of language at once.
    bool autoTranslate = false;
    // Every label's size is this many times its authored one where its rectangle has room (the
    // player's large text); a label that has no room keeps the size it had.
    static inline float sizeScale = 1;
    // In a small window a label grows, where its rectangle has room, until it is drawn at least
    // this many screen pixels high.
    static constexpr int kSmallestPixels = 12;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("resizeTextForBestFit", resizeTextForBestFit);
        v("resizeTextMinSize", resizeTextMinSize);
        v("autoTranslate", autoTranslate);
    }

    void SetText(const std::string& value) { text = value; }
    // What the player reads: the text, translated when the label asks for it.
    std::string DisplayedText() const;

    // The words as they are set in the rectangle (in canvas units, whatever the window's size):
    // at fontSize (grown by sizeScale and to kSmallestPixels where it fits), or with best fit at
    // the fitted size. Without the
    // labels' font it is the text at fontSize, one line per line break. It lays out the displayed text.
    const TextBlock& Layout() const;

  private:
    // The size to try first: fontSize, grown by sizeScale and up to kSmallestPixels on the screen.
    int GrownSize() const;

    // What the block was laid out from.
    struct Inputs {
        std::string text;
        int fontSize = 0, minSize = 0, width = 0, height = 0;
        bool bestFit = false;
        bool operator==(const Inputs&) const = default;
    };
    mutable std::optional<Inputs> laidOutFrom_;
    mutable TextBlock laidOut_;
};

// A sprite, stretched over the rectangle.
class Image : public Graphic {
  public:
    Sprite sprite;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
    }
};

// A whole picture, stretched over the rectangle.
class RawImage : public Graphic {
  public:
    Texture texture;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("texture", texture);
    }
};

}  // namespace host
