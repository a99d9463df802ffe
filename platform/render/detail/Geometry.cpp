#include "platform/render/detail/Geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/detail/BlendFill.h"

namespace platform::detail {

namespace {
float Cross(SDL_FPoint o, SDL_FPoint a, SDL_FPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A plain (untextured) quad whose sides run along the surface's axes, as the
// pixels whose centres it covers; false for any other shape. Such quads are
// most of a canvas (panels, dimmers, bars), and a rectangle fill blends them
// far faster than the triangle filler.
bool AxisAlignedRect(const std::vector<SDL_FPoint>& polygon, SDL_Rect& out) {
    if (polygon.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_FPoint a = polygon[i], b = polygon[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (const SDL_FPoint& p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Pixel x is covered when its centre x + 0.5 lies in [minX, maxX).
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    out = SDL_Rect{first(minX), first(minY), first(maxX) - first(minX), first(maxY) - first(minY)};
    return true;
}

}  // namespace

std::vector<SDL_FPoint> ConvexHull(std::vector<SDL_FPoint> points) {
    std::sort(points.begin(), points.end(),
              [](SDL_FPoint a, SDL_FPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<SDL_FPoint> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

void FillPolygon(SDL_Renderer* renderer, SDL_Surface* surface, const std::vector<SDL_FPoint>& polygon, SDL_Color color,
                 SDL_Texture* texture, const SDL_FPoint* uv) {
    if (polygon.size() < 3) return;
    if (SDL_Rect rect; !(texture && uv) && AxisAlignedRect(polygon, rect)) {
        if (rect.w <= 0 || rect.h <= 0) return;
        if (BlendFillRect(renderer, surface, rect, color)) return;
        Uint8 r, g, b, a;
        SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &rect);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        return;
    }
    // A textured upright rectangle is copied rather than drawn as triangles:
    // the software renderer's textured geometry reads past a stretched
    // texture's last row and crashes on a full-screen picture.
    if (SDL_Rect rect; texture && uv && AxisAlignedRect(polygon, rect)) {
        if (rect.w <= 0 || rect.h <= 0) return;
        std::size_t topLeft = 0;
        float minU = uv[0].x, maxU = uv[0].x, minV = uv[0].y, maxV = uv[0].y;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            if (polygon[i].x + polygon[i].y < polygon[topLeft].x + polygon[topLeft].y) topLeft = i;
            minU = std::min(minU, uv[i].x);
            maxU = std::max(maxU, uv[i].x);
            minV = std::min(minV, uv[i].y);
            maxV = std::max(maxV, uv[i].y);
        }
        int w = 0, h = 0;
        if (uv[topLeft].x == minU && uv[topLeft].y == minV &&
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0) {
            const SDL_Rect source{static_cast<int>(std::lround(minU * w)), static_cast<int>(std::lround(minV * h)),
                                  static_cast<int>(std::lround((maxU - minU) * w)),
                                  static_cast<int>(std::lround((maxV - minV) * h))};
            if (source.w <= 0 || source.h <= 0) return;
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer, texture, &source, &rect);
            return;
        }
    }
    std::vector<SDL_Vertex> vertices(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i)
        vertices[i] = SDL_Vertex{polygon[i], color, uv ? uv[i] : SDL_FPoint{0, 0}};
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, uv ? texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void OutlinePolygon(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& polygon) {
    if (polygon.size() < 2) return;
    std::vector<SDL_FPoint> closed = polygon;
    closed.push_back(polygon.front());
    SDL_RenderDrawLinesF(renderer, closed.data(), static_cast<int>(closed.size()));
}

}  // namespace platform::detail
