#include "platform/render/detail/BlendFill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::detail {

namespace {

// x / 255 for x in [0, 255 * 255], without a division, so that the row loop
// vectorises.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

void BlendRow(std::uint32_t* row, int count, std::uint32_t inva, std::uint32_t r, std::uint32_t g, std::uint32_t b,
              std::uint32_t a) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels a step, each channel a 16-bit lane: the product fits, and
    // Div255 is adds and shifts.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i scale = _mm_set1_epi16(static_cast<short>(inva));
    // A pixel's bytes in memory are blue, green, red, alpha.
    const __m128i colour = _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g),
                                         static_cast<short>(b), static_cast<short>(a), static_cast<short>(r),
                                         static_cast<short>(g), static_cast<short>(b));
    auto blend = [&](__m128i channels) {
        const __m128i x = _mm_mullo_epi16(channels, scale);
        const __m128i divided = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(divided, colour);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i pixels;
        std::memcpy(&pixels, row + i, sizeof pixels);
        const __m128i low = blend(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(pixels, zero));
        pixels = _mm_packus_epi16(low, high);
        std::memcpy(row + i, &pixels, sizeof pixels);
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t p = row[i];
        const std::uint32_t pa = Div255(inva * (p >> 24)) + a;
        const std::uint32_t pr = Div255(inva * ((p >> 16) & 0xFF)) + r;
        const std::uint32_t pg = Div255(inva * ((p >> 8) & 0xFF)) + g;
        const std::uint32_t pb = Div255(inva * (p & 0xFF)) + b;
        row[i] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
    }
}

}  // namespace

bool BlendFillRect(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // What SDL clips to: the viewport, the clip rectangle within it, the surface.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect area{rect.x + viewport.x, rect.y + viewport.y, rect.w, rect.h};
    SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
    }
    if (!SDL_IntersectRect(&area, &bounds, &area)) return true;
    // Whatever SDL has queued lands first.
    SDL_RenderFlush(renderer);

    // SDL's blend: the colour premultiplied by its alpha, over the pixel
    // scaled by the rest, each product divided by 255 rounding down.
    const std::uint32_t a = color.a, inva = 255 - a;
    const std::uint32_t r = Div255(color.r * a), g = Div255(color.g * a), b = Div255(color.b * a);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch) + area.x;
        if (inva == 0)
            std::fill(row, row + area.w, (0xFFu << 24) | (r << 16) | (g << 8) | b);
        else
            BlendRow(row, area.w, inva, r, g, b, a);
    }
    return true;
}

}  // namespace platform::detail
