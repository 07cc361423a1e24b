#pragma once

#include <string>

#include "host/component.h"
#include "host/math.h"
#include "host/render/picture.h"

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

// A text label.
class Text : public Graphic {
  public:
    Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
    }

    void SetText(const std::string& value) { text = value; }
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
