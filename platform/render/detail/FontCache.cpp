#include "platform/render/detail/FontCache.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/runtime/Log.h"

namespace platform::detail {

namespace {
// Debian's fonts-dejavu-core.
std::filesystem::path FontFile(bool bold, bool italic) {
    const char* name = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                       : bold         ? "DejaVuSans-Bold.ttf"
                       : italic       ? "DejaVuSans-Oblique.ttf"
                                      : "DejaVuSans.ttf";
    const std::array<std::filesystem::path, 2> folders{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu"};
    for (const auto& folder : folders)
        if (std::filesystem::exists(folder / name)) return folder / name;
    return folders[0] / name;
}
}  // namespace

FontCache::~FontCache() {
    for (auto& [key, entry] : runs_)
        if (entry.run.texture) SDL_DestroyTexture(entry.run.texture);
    for (auto& [style, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::Font(const TextStyle& style) {
    auto it = fonts_.find(style);
    if (it != fonts_.end()) return it->second;
    const auto file = FontFile(style.bold, style.italic);
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), std::clamp(style.size, 1, 512));
    if (!font && !warned_) {
        warned_ = true;
        Log::Warning("[Render] Font '" + file.string() + "' cannot be opened: " + TTF_GetError());
    }
    fonts_.emplace(style, font);
    return font;
}

TextTexture FontCache::Run(const std::string& text, const TextStyle& style) {
    auto key = std::make_pair(text, style);
    auto it = runs_.find(key);
    if (it != runs_.end()) {
        it->second.used = true;
        return it->second.run;
    }
    TextTexture run;
    TTF_Font* font = Font(style);
    if (font && !text.empty()) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            run.width = surface->w;
            run.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    runs_.emplace(std::move(key), Entry{run, true});
    return run;
}

int FontCache::Measure(const std::string& text, const TextStyle& style) {
    TTF_Font* font = Font(style);
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontCache::LineHeight(const TextStyle& style) {
    TTF_Font* font = Font(style);
    return font ? TTF_FontLineSkip(font) : style.size;
}

void FontCache::EndFrame() {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (!it->second.used) {
            if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace platform::detail
