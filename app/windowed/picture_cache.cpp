/*
 * Turns the engine's pictures into SDL textures and keeps them between frames. Get sends pictures
 * that carry their own bytes to GetDownloaded, which keys them by object, and looks up the rest by
 * file name, loading them through rasters_. The cache owns the textures, so callers only borrow
 * the pointers.
 */
#include "windowed/picture_cache.h"

#include <SDL_image.h>

#include "host/files.h"
#include "host/log.h"

namespace orrin::windowed {

namespace {

// SDL_image reads from the bytes in place and closes the stream itself.
SDL_RWops* Stream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

constexpr const char* kRasterFolder = "picture-cache";

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer)
    : renderer_(renderer), rasters_(host::Files::DataPath(kRasterFolder)) {}

std::optional<host::PictureSize> DecodePicture(std::string_view bytes, std::string& error) {
    // Decodes the whole picture to learn its size; no renderer is needed, and the surface is freed
    // on return.
    SurfacePtr surface(IMG_Load_RW(Stream(bytes), 1));
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return host::PictureSize{surface->w, surface->h};
}

SDL_Texture* PictureCache::Get(const host::Texture& picture) {
    if (!picture) return nullptr;
    // Bytes take precedence over a file name when a picture has both.
    if (!picture.bytes().empty()) return GetDownloaded(picture);
    if (picture.file().empty()) return nullptr;
    auto found = textures_.find(picture.file());
    if (found != textures_.end()) return found->second.get();
    SurfacePtr surface = rasters_.Load(picture.file());
    TexturePtr texture =
        Prepared(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr, picture.path());
    // A failed load is stored as null as well, so an unreadable file is tried and logged once, not
    // on every frame.
    return textures_.emplace(picture.file(), std::move(texture)).first->second.get();
}

SDL_Texture* PictureCache::GetDownloaded(const host::Texture& picture) {
    // The address serves as the key, and holding the pointer keeps the object alive until its
    // entry is written.
    const std::shared_ptr<const void> alive = picture.Watch().lock();
    auto found = downloaded_.find(alive.get());
    // A gone picture's address may come back for a new one.
    if (found != downloaded_.end() && !found->second.picture.expired()) return found->second.texture.get();
    // Textures of gone pictures are freed here, when a new one is about to be decoded, not at the
    // moment their picture goes.
    std::erase_if(downloaded_, [](const auto& entry) { return entry.second.picture.expired(); });
    TexturePtr texture = Prepared(IMG_LoadTexture_RW(renderer_, Stream(picture.bytes()), 1), picture.path());
    SDL_Texture* drawn = texture.get();
    downloaded_[alive.get()] = Downloaded{alive, std::move(texture)};
    return drawn;
}

TexturePtr PictureCache::Prepared(SDL_Texture* texture, const std::string& path) {
    if (texture) {
        // Blending lets transparent pixels and the painter's alpha tint show what lies beneath.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        host::Log::Warning("Picture unreadable: " + path + " (" + IMG_GetError() + ")");
    }
    return TexturePtr(texture);
}

}  // namespace orrin::windowed
