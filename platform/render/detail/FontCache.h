#pragma once
// DejaVu fonts through SDL2_ttf, opened once per size and style, and the
// textures of drawn runs of text, kept while they are drawn (internal).

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace platform::detail {

struct TextStyle {
    int size = 14;
    bool bold = false;
    bool italic = false;
    auto operator<=>(const TextStyle&) const = default;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for an empty run
    int width = 0;
    int height = 0;
};

class FontCache {
public:
    explicit FontCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when no DejaVu font could be opened (logged once).
    TTF_Font* Font(const TextStyle& style);
    // A white run of text, to be tinted with SDL_SetTextureColorMod.
    TextTexture Run(const std::string& text, const TextStyle& style);
    // Width of a run in pixels.
    int Measure(const std::string& text, const TextStyle& style);
    int LineHeight(const TextStyle& style);
    // Forgets the runs not drawn since the last call.
    void EndFrame();

private:
    struct Entry {
        TextTexture run;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    std::map<TextStyle, TTF_Font*> fonts_;
    std::map<std::pair<std::string, TextStyle>, Entry> runs_;
    bool warned_ = false;
};

}  // namespace platform::detail
