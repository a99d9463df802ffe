#pragma once
// The layers of the mini-map, bottom to top; the value indexes MarkerGroup's
// rectangles, so zombies draw above floors and walls above loot.

#include <cstdint>

namespace game {

enum class MiniMapLayer : std::int32_t {
    floor = 0,
    other = 1,
    backgroundOfMachineTools = 2,
    machineTools = 3,
    loot = 4,
    fence = 5,
    wall = 6,
    door = 7,
    zombie = 8,
    roof = 9,
    exit = 10,
};

inline constexpr int kMiniMapLayerCount = 11;

const char* MiniMapLayerName(MiniMapLayer layer);

} // namespace game
