#pragma once

#include "host/component.h"
#include "host/math.h"
#include "host/render/picture.h"

namespace host {

// What a renderer draws its surface with. Each renderer owns its own, so changing one renderer's
// material never shows on another.
struct Material {
    Texture mainTexture;
    Color color;

    template <class V>
    void Fields(V& v) {
        v("mainTexture", mainTexture);
        v("color", color);
    }
};

// Draws its object in the world, in sortingOrder (higher over lower); drawn only while live.
class Renderer : public Component {
  public:
    Material material;
    int sortingOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("material", material);
        v("sortingOrder", sortingOrder);
    }
};

// A textured surface: its material's main texture is the picture.
class MeshRenderer : public Renderer {};

// A picture in the world, tinted by color.
class SpriteRenderer : public Renderer {
  public:
    Sprite sprite;
    Color color;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sprite", sprite);
        v("color", color);
    }
};

}  // namespace host
