#pragma once
// One required item of a mechanism: the item id and the units it needs.

#include <cstdint>

namespace game {

struct MechanismRequirement {
    std::uint32_t ID = 0;
    std::int32_t amount = 0;
};

}  // namespace game
