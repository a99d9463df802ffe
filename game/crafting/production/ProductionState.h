#pragma once
// What a production station's marker shows.

#include <cstdint>

namespace game {

enum class ProductionState : std::int32_t { None = 0, StateCrafting = 1, StateEndCraft = 2 };

} // namespace game
