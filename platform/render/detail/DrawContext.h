#pragma once
// What every drawing step of a frame shares (internal to the render module).
// Screen points are pixels from the bottom left; the surface's rows run from
// the top, so y flips on the way in.

#include <SDL.h>

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace platform::detail {

class FontCache;
class TextureCache;

struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // ARGB8888, drawn into directly by the world
    int width = 0;
    int height = 0;
    FontCache& fonts;
    TextureCache& textures;
    long long frame = 0;
    // The world's depth keys, one a pixel (see Rasterizer.h), kept between frames.
    std::vector<float>& depth;
    // The developer overlay: object names over the world.
    bool objectNames = false;

    // A screen rectangle (bottom-left origin) as surface pixels.
    SDL_FRect ToSurface(const Rect& r) const {
        return {r.x, static_cast<float>(height) - (r.y + r.height), r.width, r.height};
    }
    float SurfaceY(float screenY) const { return static_cast<float>(height) - screenY; }
};

inline SDL_Color ToSdl(Color c) {
    const Color32 b = c;
    return {b.r, b.g, b.b, b.a};
}

inline void SetDrawColor(SDL_Renderer* renderer, Color c) {
    const Color32 b = c;
    SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, b.a);
}

}  // namespace platform::detail
