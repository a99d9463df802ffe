#pragma once
// Where the units a mechanism's slots receive come from: the player's bag,
// the home's storage boxes, or the collection a dragged stack sits in. Every
// operation reports what it really did, so a slot never grows by more than
// its source gave up.

#include <cstdint>

namespace game {

class InventoryItemBase;

class IMechanismUnitSource {
public:
    virtual ~IMechanismUnitSource() = default;
    virtual std::uint32_t Count(std::uint32_t itemId) = 0;
    // One object out of every slot holding the units taken (fewer when fewer
    // are held); null when none are held.
    virtual InventoryItemBase* Take(std::uint32_t itemId, std::uint32_t amount) = 0;
    // The amount actually removed.
    virtual std::uint32_t Remove(std::uint32_t itemId, std::uint32_t amount) = 0;
};

}  // namespace game
