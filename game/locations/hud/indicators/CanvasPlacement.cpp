#include "game/locations/hud/indicators/CanvasPlacement.h"

#include <array>
#include <cmath>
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
        const float a = std::atan2(dy, dx);
        float ex = dx > 0 ? halfW - margin : margin - halfW;
        float ey = std::tan(a) * ex;
        if (ey > halfH - margin) {
            ey = halfH - margin;
            ex = ey / std::tan(a);
        }
        if (ey < margin - halfH) {
            ey = margin - halfH;
            ex = ey / std::tan(a);
        }
        if (behind) {
            ex = -ex;
            ey = -ey;
        }
        placed.position = {ex, ey};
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
