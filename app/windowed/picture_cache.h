#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/render/picture.h"
#include "host/render/picture_size.h"
#include "windowed/raster_cache.h"
#include "windowed/sdl_ptr.h"

namespace orrin::windowed {

// Decodes a whole picture from its bytes through SDL_image; the window hands it to the engine so a
// damaged download is refused when it arrives, not when it is drawn.
std::optional<host::PictureSize> DecodePicture(std::string_view bytes, std::string& error);

// The pictures drawn so far as SDL textures, each read once (PNG, JPEG or SVG, through SDL_image;
// SVG files through the raster cache in the data folder's "picture-cache"). Pictures from files
// are kept for as long as the window is open; downloaded ones as long as the game holds them.
class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* renderer);

    // nullptr for no picture, and for one SDL_image cannot read (logged the first time).
    SDL_Texture* Get(const host::Texture& picture);

  private:
    struct Downloaded {
        std::weak_ptr<const void> picture;
        TexturePtr texture;
    };

    SDL_Texture* GetDownloaded(const host::Texture& picture);
    // Blended, or with the reason logged.
    static TexturePtr Prepared(SDL_Texture* texture, const std::string& path);

    SDL_Renderer* renderer_;
    RasterCache rasters_;
    // By file, which also tells apart the same resource path in two content folders.
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<const void*, Downloaded> downloaded_;
};

}  // namespace orrin::windowed
