#pragma once
// The game slot's swap-or-merge: a whole merge when the collections allow it,
// else a partial merge that fills the target stack up to its maximum and
// leaves the rest in the source slot, else a swap. No unit is made or lost.

#include <cstdint>

namespace game {
class ItemCollectionBase;
}

namespace game::inventory::SlotStackMerge {

// The source allows merging, both slots hold items of one id, the two stacks
// together exceed the target's maximum and neither stack is already at it.
bool CanMergeIntoStack(const ItemCollectionBase& from, std::uint32_t fromSlot, const ItemCollectionBase& to,
                       std::uint32_t toSlot);
// Moves (target maximum - target count) units from the source stack to the target.
void MergeIntoStack(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to, std::uint32_t toSlot,
                    bool repaint, bool fireEvents);
// Refused for one slot onto itself and for a target that takes no drops.
bool SwapOrMerge(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to, std::uint32_t toSlot,
                 bool repaint);

}  // namespace game::inventory::SlotStackMerge
