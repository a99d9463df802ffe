#pragma once
// What the user statistics need of the crafting and the home storage, which
// come later in the game's folders; served by the composition root
// (game/CoreFeatures.cpp).

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct CraftNeed {
    std::int32_t ItemId = 0;
    std::uint32_t Amount = 0;
    // What the home storage reaches of the item (the player and the boxes).
    std::uint32_t Owned = 0;
};

// The required items of the blueprint, in order; none when no blueprint of
// the catalogue has the id.
std::optional<std::vector<CraftNeed>> LookUpCraftNeeds(std::int32_t blueprintId);

} // namespace game
