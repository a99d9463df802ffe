#pragma once
// A collection whose slots each ask for a number of one item (the mechanism
// repair collection): the player's inventory moves exactly what a slot asks
// for into it while the mechanism window is open.

#include <cstdint>
#include <map>

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

struct SlotRequirement {
    std::uint32_t itemId = 0;
    std::uint32_t amount = 0;
};

class RequirementSlotCollection : public ItemCollectionBase {
public:
    // Slot index -> what it asks for; slots without an entry ask for nothing.
    std::map<std::uint32_t, SlotRequirement> requirements;

    const SlotRequirement* RequirementAt(std::uint32_t slot) const {
        auto found = requirements.find(slot);
        return found == requirements.end() ? nullptr : &found->second;
    }
};

}  // namespace game
