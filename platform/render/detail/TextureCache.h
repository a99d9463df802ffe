#pragma once
// Sprite images decoded by SDL2_image, one texture per file (internal).

#include <SDL.h>

#include <filesystem>
#include <map>

namespace platform::detail {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for a file that does not decode (logged once per file).
    SDL_Texture* Get(const std::filesystem::path& file);

private:
    SDL_Renderer* renderer_;
    std::map<std::filesystem::path, SDL_Texture*> textures_;
};

}  // namespace platform::detail
