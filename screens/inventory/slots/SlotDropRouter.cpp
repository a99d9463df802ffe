/*
 * Decides what a drop between two slots does and then does it. RoutingWindow picks the window
 * whose rules apply, SideOf turns each slot into plain data, and Route maps these to an action
 * without touching any collection. ApplyWindowAction then carries the action out, or sets runBase
 * to hand the drop back to the caller's plain end of the drag. The sides are copies, so they must
 * be taken again if the slots change before routing.
 */
#include "screens/inventory/slots/SlotDropRouter.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/SlotStackMerge.h"

namespace game::inventory::SlotDropRouter {
namespace {

bool Is(const DropSide& side, const char* name) { return side.collectionName == name; }

// From the bag, items may go to the bag, the recipe slots or the upgrade slots. From the three
// crafting collections they may only go back to the bag, and every other pair is refused.
DropAction WorkbenchRow(const DropSide& source, const DropSide& target) {
    const bool toBag = Is(target, kBag);
    if (Is(source, kBag)) {
        if (toBag) return target.filled ? DropAction::SwapOrMerge : DropAction::Base;
        if (Is(target, kRecipeItems)) return DropAction::SetRecipeItem;
        if (Is(target, kUpgradeItems)) return DropAction::SetUpgradeItem;
        return DropAction::Nothing;
    }
    const bool fromCrafting = Is(source, kRecipeItems) || Is(source, kUpgradeItems) || Is(source, kRewardItems);
    if (!toBag || !fromCrafting) return DropAction::Nothing;
    if (!target.filled) return DropAction::Base;
    const bool sameId = target.itemId == source.itemId;
    // A recipe item may return onto a stack of its own kind even when the two don't fit together,
    // as swap-or-merge can leave a rest behind. A different item refuses the drop, so it is never
    // swapped into the recipe slot.
    if (Is(source, kRecipeItems)) return sameId ? DropAction::SwapOrMerge : DropAction::Nothing;
    {
        // Upgrade and reward items must fit whole: with a maximum of 20 and 15 in the target, 5
        // may return but 6 may not. The sum is made in 64 bits so that two large counts can't wrap
        // round and seem to fit.
        const bool fits = static_cast<std::uint64_t>(target.maxStack) >=
                          static_cast<std::uint64_t>(target.count) + source.count;
        return sameId && fits ? DropAction::SwapOrMerge : DropAction::Nothing;
    }
}

}  // namespace

// The order of the tests is the priority when several windows are visible at once.
DropWindow RoutingWindow(GameWindows& windows) {
    if (windows.VisibleBox()) return DropWindow::Box;
    if (windows.VisibleCraftingLayout()) return DropWindow::CraftingLayout;
    if (windows.VisibleRaiderExchange()) return DropWindow::RaiderExchange;
    if (windows.VisibleWorkbench()) return DropWindow::Workbench;
    if (windows.VisibleMechanism()) return DropWindow::Mechanism;
    return DropWindow::None;
}

DropAction Route(DropWindow window, const DropSide& source, const DropSide& target) {
    switch (window) {
    case DropWindow::None:
        return DropAction::Base;
    case DropWindow::Box:
        return source.lootBoxSlot && !target.lootBoxSlot && source.equippable ? DropAction::EquipFromBox
                                                                              : DropAction::Base;
    case DropWindow::CraftingLayout:
        return !Is(source, kBag) && Is(target, kBag) && target.filled ? DropAction::SwapOrMerge : DropAction::Base;
    case DropWindow::RaiderExchange:
        // Moves within the bag, or between two collections that are both not the bag, end plainly;
        // a drag across that border is refused in either direction.
        return Is(source, kBag) == Is(target, kBag) ? DropAction::Base : DropAction::Nothing;
    case DropWindow::Workbench:
        return WorkbenchRow(source, target);
    case DropWindow::Mechanism:
        if (Is(target, kMechanismItems)) return DropAction::MechanismAdd;
        // itemInBag looks at the collection the target's item belongs to, which needn't be the one
        // whose slot shows it.
        if (!Is(source, kBag) && target.filled && target.itemInBag) return DropAction::SwapOrMerge;
        return DropAction::Base;
    }
    return DropAction::Nothing;
}

// An empty slot or an index past the end gives a side with only the name and lootBoxSlot set, and
// filled stays false.
DropSide SideOf(const ItemCollectionBase& collection, std::uint32_t slot, bool lootBoxSlot) {
    DropSide side;
    side.collectionName = collection.collectionName;
    side.lootBoxSlot = lootBoxSlot;
    const InventoryItemBase* item = slot < collection.CollectionSize() ? collection.Item(slot).item() : nullptr;
    if (!item) return side;
    side.filled = true;
    side.itemId = item->ID();
    side.count = item->CurrentStackSize();
    side.maxStack = item->MaxStackSize();
    side.equippable = dynamic_cast<const EquippableInventoryItem*>(item) != nullptr;
    side.itemInBag = item->ItemCollection && item->ItemCollection->collectionName == kBag;
    return side;
}

// The result tells whether this function itself changed something. When runBase comes back true
// the caller still has to run the plain end, and the false returned beside it doesn't mean a
// refusal.
bool ApplyWindowAction(DropAction action, GameWindows& windows, ItemCollectionBase& from, std::uint32_t fromSlot,
                       ItemCollectionBase& to, std::uint32_t toSlot, bool& runBase) {
    runBase = false;
    InventoryItemBase* item = fromSlot < from.CollectionSize() ? from.Item(fromSlot).item() : nullptr;
    switch (action) {
    case DropAction::Nothing:
        return false;
    case DropAction::Base:
        runBase = true;
        return false;
    case DropAction::SwapOrMerge:
        return SlotStackMerge::SwapOrMerge(from, fromSlot, to, toSlot, true);
    case DropAction::SetRecipeItem:
        // The workbench's answer decides whether the plain end follows; with no visible workbench
        // or no item, nothing happens.
        if (IWorkbenchWindow* workbench = windows.VisibleWorkbench(); workbench && item)
            runBase = workbench->SetRecipeItem(toSlot, *item);
        return false;
    case DropAction::SetUpgradeItem:
        if (IWorkbenchWindow* workbench = windows.VisibleWorkbench(); workbench && item) {
            // Unlike the recipe case, the plain end doesn't run after this call.
            workbench->SetUpgradeItem(toSlot, *item);
            return true;
        }
        return false;
    case DropAction::MechanismAdd:
        if (IMechanismWindow* mechanism = windows.VisibleMechanism(); mechanism && item)
            return mechanism->AddItem(toSlot, *item);
        return false;
    case DropAction::EquipFromBox:
        // Using an equippable item puts it on the first free place that allows its type.
        if (item && item->Use() >= 0) return true;
        runBase = true;
        return false;
    }
    return false;
}

}  // namespace game::inventory::SlotDropRouter
