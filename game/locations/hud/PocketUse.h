#pragma once
// The pocket button's use of the first quick-slot item: a plain item is used;
// an equippable one goes into the equipment slot of its type (swapped or
// merged with what is there), or is used when no slot takes its type. A bag is
// put on only when no item would be left without a slot: it is bigger than
// the bag on (or no bag is on), or the slots it takes away fit in the empty
// slots of the player's collections.

#include <cstdint>

namespace game {

class InventoryItemBase;
class InventoryPlayer;

class PocketUse {
public:
    enum class Outcome { Nothing, Used, Equipped, Kept };

    static InventoryItemBase* FirstItem(InventoryPlayer* player);
    static Outcome Use(InventoryPlayer& player);
    // equippedSlots 0: no bag on.
    static bool BagFits(std::uint32_t equippedSlots, std::uint32_t offeredSlots, std::uint32_t emptySlots);
    static std::uint32_t EmptySlots(const InventoryPlayer& player);
};

} // namespace game
