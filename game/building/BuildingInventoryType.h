#pragma once
// The building window's two inventories.
#include <cstdint>

namespace game {

enum class BuildingInventoryType : std::int32_t {
    Building = 0,
    Furniture = 1,
};

} // namespace game
