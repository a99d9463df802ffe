#pragma once
// What using an item from a game slot does, by the window that is open: the
// box takes it, the workbench or the layout crafting window takes it as an
// ingredient, the key-card reader takes a card, the transport takes fuel or
// cargo, the raider exchange moves it to its other side, the scavenger takes
// it; else the item's own use. An item sent back to the bag leaves its slot
// only when the bag took it, so a full bag never loses an item.

#include <cstdint>
#include <functional>
#include <string>

namespace game {
class InventoryItemBase;
class ItemCollectionBase;
}

namespace game::inventory {

struct GameWindows;

namespace GameSlotUse {

inline constexpr std::uint32_t kFuelIds[] = {286, 40};

struct Outcome {
    // The slot no longer holds the item (its toggle goes off).
    bool slotEmptied = false;
    bool repaint = true;
};

// Slots of the raider exchange, and reference slots whose item may not be used
// from there, use nothing.
bool Blocked(const GameWindows& windows, const ItemCollectionBase& collection, const InventoryItemBase& item);

// A tap (or double tap) on the slot. ownUse is the item's own use.
Outcome TriggerUse(GameWindows& windows, ItemCollectionBase& collection, std::uint32_t slot,
                   const std::function<void()>& ownUse);
// The bag window's use button.
Outcome UseFromWindow(GameWindows& windows, ItemCollectionBase& collection, std::uint32_t slot,
                      const std::function<void()>& ownUse);

// Moves the slot's item into `target` (all of it or nothing) and reports the
// removal with `removedSource`; false leaves everything as it was.
bool MoveTo(ItemCollectionBase& target, ItemCollectionBase& from, std::uint32_t slot, const std::string& removedSource);
// The same into the player's collections through the inventory manager.
bool MoveToPlayer(ItemCollectionBase& from, std::uint32_t slot, const std::string& addSource,
                  const std::string& removedSource);

}  // namespace GameSlotUse
}  // namespace game::inventory
