// The canvases' fast blended rectangle against SDL's own software fill: the
// same pixels, bit for bit, for any colour over any pixel, inside the clip
// rectangle and the surface's edges.

#include "platform/render/detail/BlendFill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace platform::testing {

namespace {

// A rectangle is filled twice, by SDL's software renderer and by detail::BlendFillRect, on two
// surfaces that start out with identical pixels, and the results are compared pixel by pixel.
// SDL's output is the reference, so no expected colours are written down. The parameter cases vary
// alpha, width, position and clip, and a last test checks that another pixel format is refused.
// The surface is a square with sides of this length.
constexpr int kSize = 64;

// A surface and its software renderer, its pixels every mix of channel values.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // The pixel's index from 0 to 4095 is multiplied by a different odd number for
                // each channel, so the channels run through their values out of step. Pixel 1 of
                // row 0 gets alpha 37, red 11, green 5 and blue 10, that is 0x250B050A.
                const std::uint32_t i = static_cast<std::uint32_t>(y * kSize + x);
                const std::uint32_t value = ((i * 37u) & 0xFF) << 24 | ((i * 11u) & 0xFF) << 16 | ((i * 5u + y) & 0xFF) << 8 |
                                            ((i * 3u + 7u) & 0xFF);
                // Rows are stepped by the surface's pitch, which SDL may make larger than width
                // times 4.
                std::memcpy(pixels + y * surface->pitch + x * 4, &value, 4);
            }
    }
    ~Target() {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

struct FillCase {
    const char* name;
    SDL_Color color;
    SDL_Rect rect;
    // Without a value the renderer's clip is left unset, which is different from an empty clip.
    std::optional<SDL_Rect> clip;
};

class BlendFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(BlendFill, DrawsWhatSdlDraws) {
    const FillCase& c = GetParam();
    Target sdl, fast;
    // The clip is not an argument of BlendFillRect, so the fast side can learn of it only through
    // its renderer. Both renderers therefore get the same one.
    for (Target* t : {&sdl, &fast})
        if (c.clip) SDL_RenderSetClipRect(t->renderer, &*c.clip);

    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRect(sdl.renderer, &c.rect);
    // SDL may queue drawing commands; without the flush the surface could be read before the fill
    // has reached it.
    SDL_RenderFlush(sdl.renderer);
    ASSERT_TRUE(detail::BlendFillRect(fast.renderer, fast.surface, c.rect, c.color));

    int unlike = 0, first = -1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            std::uint32_t a, b;
            std::memcpy(&a, static_cast<std::uint8_t*>(sdl.surface->pixels) + y * sdl.surface->pitch + x * 4, 4);
            std::memcpy(&b, static_cast<std::uint8_t*>(fast.surface->pixels) + y * fast.surface->pitch + x * 4, 4);
            // The count goes up with each difference, but first is set only while the count is
            // still 0. It packs the position as y * 64 + x, so 130 is unpacked below as x 2, y 2.
            if (a != b && unlike++ == 0) first = y * kSize + x;
        }
    EXPECT_EQ(unlike, 0) << "first at x " << first % kSize << ", y " << first / kSize;
}

// Alpha 255, 1 and 0 cover the ends of the range. PastTheEdges spans x -20 to 179 and y 50 to 89,
// of which only x 0 to 63 and y 50 to 63 lie on the surface. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlendFill,
    ::testing::Values(FillCase{"Opaque", {200, 10, 90, 255}, {3, 5, 40, 30}, std::nullopt},
                      FillCase{"NearlyOpaque", {31, 31, 31, 242}, {0, 0, kSize, kSize}, std::nullopt},
                      FillCase{"Half", {255, 255, 255, 128}, {10, 10, 33, 17}, std::nullopt},
                      FillCase{"Faint", {76, 153, 255, 1}, {0, 0, kSize, kSize}, std::nullopt},
                      FillCase{"Clear", {255, 0, 0, 0}, {0, 0, kSize, kSize}, std::nullopt},
                      // Odd widths leave a tail after the four-pixel steps.
                      FillCase{"OddWidth", {20, 23, 26, 247}, {1, 2, 7, 9}, std::nullopt},
                      FillCase{"PastTheEdges", {38, 38, 38, 230}, {-20, 50, 200, 40}, std::nullopt},
                      FillCase{"Clipped", {255, 217, 51, 191}, {0, 0, kSize, kSize}, SDL_Rect{8, 12, 21, 30}},
                      // The canvas's mask for "nothing shows": a clip outside the surface.
                      FillCase{"ClippedAway", {255, 255, 255, 255}, {0, 0, kSize, kSize}, SDL_Rect{-1, -1, 1, 1}}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return std::string(param.param.name); });

TEST(BlendFillFormat, LeavesOtherFormatsToSdl) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // This format holds red and blue in swapped places. The false result tells the caller that the
    // fill is still to be done.
    EXPECT_FALSE(detail::BlendFillRect(renderer, surface, {0, 0, 8, 8}, {1, 2, 3, 4}));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

}  // namespace platform::testing
