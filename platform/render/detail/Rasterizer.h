#pragma once
// Filling triangles into a 32-bit ARGB surface with a depth buffer (internal).
//
// A vertex carries its surface position (pixels, rows from the top), a depth
// key that grows towards the eye and is linear on the screen (1/z for a
// perspective view, -z for an orthographic one), the perspective weight w
// (1/z, or 1 when orthographic) and up to kMaxAttributes values already
// multiplied by w, so that interpolating them over the screen and dividing by
// the interpolated w gives them perspective-correct. A pixel is covered when
// its centre lies inside the triangle or on an edge; it is written when its
// depth key is greater than the one stored, and opaque fills store theirs.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform::detail {

inline constexpr int kMaxAttributes = 13;
// How far outside an edge a pixel centre may lie and still count as on it, so
// that rounding leaves no gap between triangles that share the edge.
inline constexpr float kEdgeSlack = 1e-5f;

struct RasterVertex {
    float x = 0, y = 0;
    float depth = 0;
    float w = 1;
    float attributes[kMaxAttributes] = {};
};

struct RasterTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0;
    int height = 0;
    float* depth = nullptr;  // width × height keys
    // See-through fills: a pixel already marked with stamp is not blended
    // again, so that the edges two triangles of one surface share are blended
    // once (null: no marks).
    std::uint32_t* stamps = nullptr;
    std::uint32_t stamp = 0;
};

struct ShadedColor {
    float r, g, b;
};

inline std::uint32_t PackOpaque(float r, float g, float b) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// Fills one triangle; shade(const float* attributes) gives a pixel's colour
// from its first AttributeCount attributes.
// With alpha below 1 the colour is blended over what is there and the depth
// is tested but not stored.
template <int AttributeCount, class Shade>
void FillTriangle(const RasterTarget& target, const RasterVertex& v0, const RasterVertex& v1, const RasterVertex& v2,
                  float alpha, Shade&& shade) {
    static_assert(AttributeCount <= kMaxAttributes);
    const float area = (v1.x - v0.x) * (v2.y - v0.y) - (v1.y - v0.y) * (v2.x - v0.x);
    if (!(std::fabs(area) > 1e-9f)) return;
    const int minX = std::max(0, static_cast<int>(std::floor(std::min({v0.x, v1.x, v2.x}))));
    const int maxX = std::min(target.width - 1, static_cast<int>(std::ceil(std::max({v0.x, v1.x, v2.x}))));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({v0.y, v1.y, v2.y}))));
    const int maxY = std::min(target.height - 1, static_cast<int>(std::ceil(std::max({v0.y, v1.y, v2.y}))));
    if (minX > maxX || minY > maxY) return;
    const float inv = 1.0f / area;
    // Barycentric weights of v0 and v1 are linear in the pixel position.
    const float a0x = -(v2.y - v1.y) * inv;
    const float a1x = -(v0.y - v2.y) * inv;
    const bool opaque = alpha >= 1.0f;
    float values[kMaxAttributes];
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f, px0 = static_cast<float>(minX) + 0.5f;
        float b0 = ((v1.x - px0) * (v2.y - py) - (v1.y - py) * (v2.x - px0)) * inv;
        float b1 = ((v2.x - px0) * (v0.y - py) - (v2.y - py) * (v0.x - px0)) * inv;
        // The row's covered span: where each weight, linear in x, stays on the inside.
        float from = static_cast<float>(minX), to = static_cast<float>(maxX);
        const float b2start = 1.0f - b0 - b1, a2x = -a0x - a1x;
        for (const auto& [value, slope] : {std::pair{b0, a0x}, std::pair{b1, a1x}, std::pair{b2start, a2x}}) {
            if (slope > 0) from = std::max(from, static_cast<float>(minX) + (-kEdgeSlack - value) / slope);
            else if (slope < 0) to = std::min(to, static_cast<float>(minX) + (-kEdgeSlack - value) / slope);
            else if (value < -kEdgeSlack) to = from - 1;
        }
        if (from > to) continue;
        const int start = std::max(minX, static_cast<int>(std::floor(from)));
        const int end = std::min(maxX, static_cast<int>(std::ceil(to)));
        b0 += a0x * static_cast<float>(start - minX);
        b1 += a1x * static_cast<float>(start - minX);
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        float* depthRow = target.depth + static_cast<std::ptrdiff_t>(y) * target.width;
        for (int x = start; x <= end; ++x, b0 += a0x, b1 += a1x) {
            const float b2 = 1.0f - b0 - b1;
            if (b0 < -kEdgeSlack || b1 < -kEdgeSlack || b2 < -kEdgeSlack) continue;
            const float depth = b0 * v0.depth + b1 * v1.depth + b2 * v2.depth;
            if (!(depth > depthRow[x])) continue;
            const float w = b0 * v0.w + b1 * v1.w + b2 * v2.w;
            const float unweight = w != 0 ? 1.0f / w : 0.0f;
            for (int k = 0; k < AttributeCount; ++k)
                values[k] = (b0 * v0.attributes[k] + b1 * v1.attributes[k] + b2 * v2.attributes[k]) * unweight;
            const ShadedColor c = shade(values);
            if (opaque) {
                row[x] = PackOpaque(c.r, c.g, c.b);
                depthRow[x] = depth;
            } else {
                if (target.stamps) {
                    std::uint32_t& mark = target.stamps[static_cast<std::ptrdiff_t>(y) * target.width + x];
                    if (mark == target.stamp) continue;
                    mark = target.stamp;
                }
                const std::uint32_t old = row[x];
                const float r = static_cast<float>((old >> 16) & 0xFF) / 255.0f;
                const float g = static_cast<float>((old >> 8) & 0xFF) / 255.0f;
                const float b = static_cast<float>(old & 0xFF) / 255.0f;
                row[x] = PackOpaque(r + (c.r - r) * alpha, g + (c.g - g) * alpha, b + (c.b - b) * alpha);
            }
        }
    }
}

}  // namespace platform::detail
