#include "game/locations/hud/indicators/CanvasPlacement.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace game {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// Phone and tablet widths the border distance was tuned for.
constexpr std::array<std::pair<int, int>, 10> kEdgeByWidth = {{{1024, -140},
                                                               {1280, -20},
                                                               {1334, -20},
                                                               {1366, 0},
                                                               {2048, 230},
                                                               {2160, 200},
                                                               {2280, 220},
                                                               {2436, 250},
                                                               {2560, 320},
                                                               {2960, 520}}};
} // namespace

CanvasPlacement PlaceOnCanvas(platform::Vector3 p, bool behind, int width, int height, float margin) {
    const float halfW = static_cast<float>(width / 2);
    const float halfH = static_cast<float>(height / 2);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float dx = p.x - halfW;
    const float dy = p.y - halfH;
    CanvasPlacement placed;
    const bool outside = p.x < margin || p.x > w - margin || p.y > h - margin || p.y < margin;
    if (outside || behind) {
        // Along the line from the centre to the point, out to the nearer of the
        // side and the top or bottom border. Scaling the offset (rather than
        // going through its angle's tangent) keeps points straight above or
        // below on their own side; a point at the very centre goes right.
        const float bx = halfW - margin;
        const float by = halfH - margin;
        platform::Vector2 edge{bx, 0};
        if (dx != 0 || dy != 0) {
            const float sx = dx != 0 ? bx / std::abs(dx) : std::numeric_limits<float>::infinity();
            const float sy = dy != 0 ? by / std::abs(dy) : std::numeric_limits<float>::infinity();
            const float s = std::min(sx, sy);
            edge = {dx * s, dy * s};
        }
        if (behind) edge = {-edge.x, -edge.y};
        placed.position = edge;
    } else {
        placed.onScreen = true;
        placed.position = {dx, dy};
    }
    placed.towardsTarget = (behind ? std::atan2(-dy, -dx) : std::atan2(dy, dx)) * kDegrees;
    return placed;
}

int EdgeDistanceForWidth(int width, int fallback) {
    for (const auto& [w, edge] : kEdgeByWidth)
        if (w == width) return edge;
    return fallback;
}

} // namespace game
