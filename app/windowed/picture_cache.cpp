#include "windowed/picture_cache.h"

#include <SDL_image.h>

#include "host/log.h"

namespace orrin::windowed {

SDL_Texture* PictureCache::Get(const host::Texture& picture) {
    if (!picture || picture.file().empty()) return nullptr;
    auto found = textures_.find(picture.file());
    if (found != textures_.end()) return found->second.get();
    TexturePtr texture(IMG_LoadTexture(renderer_, picture.file().c_str()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    } else {
        host::Log::Warning("Picture unreadable: " + picture.path() + " (" + IMG_GetError() + ")");
    }
    return textures_.emplace(picture.file(), std::move(texture)).first->second.get();
}

}  // namespace orrin::windowed
