#pragma once
// What the building mode is placing: nothing, a new item that will be paid
// for, or a placed item taken up to be placed again (nothing is paid).
#include <cstdint>

namespace game {

enum class BuildingMode : std::int32_t { None = 0, Create = 1, Update = 2 };

} // namespace game
