#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "host/render/picture.h"
#include "windowed/sdl_ptr.h"

namespace orrin::windowed {

// The pictures drawn so far as SDL textures, each read once (PNG or SVG, through SDL_image) and
// kept for as long as the window is open.
class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // nullptr for no picture, and for one SDL_image cannot read (logged the first time).
    SDL_Texture* Get(const host::Texture& picture);

  private:
    SDL_Renderer* renderer_;
    // By file, which also tells apart the same resource path in two content folders.
    std::unordered_map<std::string, TexturePtr> textures_;
};

}  // namespace orrin::windowed
