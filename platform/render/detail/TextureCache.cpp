/*
 * Loads an image file into an SDL texture on first request and returns the stored one afterwards.
 * The cache has to be destroyed before its renderer, which frees its own textures.
 */
#include "platform/render/detail/TextureCache.h"

#include <SDL_image.h>

#include "platform/runtime/Log.h"

namespace platform::detail {

TextureCache::~TextureCache() {
    for (auto& [file, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::filesystem::path& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, file.string().c_str());
    if (!texture) Log::Warning("[Render] Image '" + file.string() + "' cannot be decoded: " + IMG_GetError());
    else SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failed load is stored as null too, so the file is not tried again.
    textures_.emplace(file, texture);
    return texture;
}

}  // namespace platform::detail
