/*
 * Routes the use of a slot's item to one open window, asked in a fixed order, or else to the
 * item's own use. TriggerUse serves taps and UseFromWindow the use button; both return early for
 * an empty or blocked slot. They keep the id and a weak reference because the item may not survive
 * a move. MoveTo and MoveToPlayer share MoveWith, which takes the item out, tries the add and
 * restores it on refusal. The returned Outcome tells the caller what became of the slot.
 */
#include "screens/inventory/slots/GameSlotUse.h"

#include <algorithm>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/SlotDropRouter.h"
#include "screens/inventory/slots/SlotStackMerge.h"

namespace game::inventory::GameSlotUse {
namespace {

bool InBag(const ItemCollectionBase& collection) { return collection.collectionName == SlotDropRouter::kBag; }

// An index past the end reads as an empty slot, so callers need no range check of their own.
InventoryItemBase* ItemAt(const ItemCollectionBase& collection, std::uint32_t slot) {
    return slot < collection.CollectionSize() ? collection.Item(slot).item() : nullptr;
}

// Puts the item back when the add refused it.
template <class Add>
bool MoveWith(ItemCollectionBase& from, std::uint32_t slot, const std::string& removedSource, Add&& add) {
    InventoryItemBase* item = ItemAt(from, slot);
    if (!item) return false;
    // Id and count are read before the add, which may merge the item into another stack; the
    // removal notice below needs the original values.
    const std::uint32_t id = item->ID();
    const std::uint32_t stack = item->CurrentStackSize();
    platform::WeakRef<InventoryItemBase> moved(item);
    // The slot is emptied first, so it no longer holds the item while the target takes it in.
    from.SetItem(slot, nullptr);
    if (!add(*item)) {
        // A refused add leaves the stack whole; only an empty slot takes it back.
        if (moved && !ItemAt(from, slot)) from.SetItem(slot, moved.Get());
        from.Item(slot).Repaint();
        return false;
    }
    // Sent only after the add succeeded. The weak reference may be null by now if the item did not
    // survive, which is why id and stack are passed separately.
    from.NotifyItemRemoved(moved.Get(), id, slot, stack, removedSource);
    from.Item(slot).Repaint();
    return true;
}

// The first slot of the ingredients that is empty or holds the id below its maximum.
std::int32_t IngredientSlotFor(const ItemCollectionBase& ingredients, std::uint32_t id) {
    for (std::uint32_t i = 0; i < ingredients.CollectionSize(); ++i) {
        const InventoryItemBase* held = ingredients.Item(i).item();
        // Slot order decides, not the better fit: for id 5 and slots holding a full stack of 5,
        // nothing, and 3 of 10 of id 5, the result is 1, the empty slot.
        if (!held || (held->ID() == id && held->CurrentStackSize() < held->MaxStackSize()))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool IsFuel(std::uint32_t id) { return std::find(std::begin(kFuelIds), std::end(kFuelIds), id) != std::end(kFuelIds); }

// Tells a reference collection its item was used.
void NotifyReferenceUse(ItemCollectionBase& collection, std::uint32_t slot, const platform::WeakRef<InventoryItemBase>& item,
                        std::uint32_t id) {
    // Does nothing for a collection that holds its items itself, or when the item is already gone.
    // The amount reported is one use, not the stack size.
    if (collection.useReferences && item) collection.NotifyReferenceUsed(item.Get(), id, slot, 1);
}

}  // namespace

bool MoveTo(ItemCollectionBase& target, ItemCollectionBase& from, std::uint32_t slot, const std::string& removedSource) {
    return MoveWith(from, slot, removedSource, [&](InventoryItemBase& item) {
        return target.AddItem(&item, nullptr, true, true, true, from.collectionName);
    });
}

bool MoveToPlayer(ItemCollectionBase& from, std::uint32_t slot, const std::string& addSource,
                  const std::string& removedSource) {
    InventoryManager* manager = InventoryManager::Current();
    // Returning before MoveWith leaves the slot untouched when there is no manager.
    if (!manager) return false;
    return MoveWith(from, slot, removedSource,
                    [&](InventoryItemBase& item) { return manager->AddItem(&item, nullptr, addSource); });
}

bool Blocked(const GameWindows& windows, const ItemCollectionBase& collection, const InventoryItemBase& item) {
    if (windows.IsExchangeCollection(&collection)) return true;
    // The permission comes from the collection that owns the item, not from the one showing it. An
    // item without an owner has nobody to grant it and is blocked.
    return collection.useReferences && (!item.ItemCollection || !item.ItemCollection->canUseThroughReferences);
}

Outcome TriggerUse(GameWindows& windows, ItemCollectionBase& collection, std::uint32_t slot,
                   const std::function<void()>& ownUse) {
    Outcome outcome;
    InventoryItemBase* item = ItemAt(collection, slot);
    // The default outcome means the slot keeps its item and should be repainted.
    if (!item || Blocked(windows, collection, *item)) return outcome;
    const std::uint32_t id = item->ID();
    const platform::WeakRef<InventoryItemBase> used(item);
    const bool fromBag = InBag(collection);

    // An open box takes precedence over the other windows. This branch returns whether or not
    // anything moved, and sends no reference notice.
    if (IBoxWindow* box = windows.VisibleBox()) {
        ItemCollectionBase& target = box->BoxCollection();
        // An item tapped inside the box's own collection has nowhere to go and stays.
        if (&target != &collection) outcome.slotEmptied = MoveTo(target, collection, slot, target.collectionName);
        return outcome;
    }
    // From here on the bag and other collections go opposite ways: a bag item is offered to the
    // window, while an item from elsewhere is sent back to the player.
    if (IWorkbenchWindow* workbench = windows.VisibleWorkbench()) {
        if (fromBag)
            workbench->AddItem(*item);
        else
            outcome.slotEmptied = MoveToPlayer(collection, slot, collection.collectionName, SlotDropRouter::kBag);
    } else if (ICraftingLayoutWindow* layout = windows.VisibleCraftingLayout()) {
        if (fromBag) {
            // An item that no shown blueprint needs stays in the bag, and so does one for which no
            // ingredient slot is found.
            if (layout->AnyBlueprintRequires(id)) {
                ItemCollectionBase& ingredients = layout->Ingredients();
                const std::int32_t target = IngredientSlotFor(ingredients, id);
                if (target >= 0)
                    SlotStackMerge::SwapOrMerge(collection, slot, ingredients, static_cast<std::uint32_t>(target), true);
            }
        } else {
            outcome.slotEmptied = MoveToPlayer(collection, slot, collection.collectionName, "");
        }
    } else if (ICardReaderWindow* reader = windows.VisibleCardReader()) {
        ItemCollectionBase& readerSlots = reader->Reader();
        if (fromBag) {
            if (readerSlots.CollectionSize() > 0) SlotStackMerge::SwapOrMerge(collection, slot, readerSlots, 0, true);
        } else if (MoveToPlayer(collection, slot, collection.collectionName, "")) {
            outcome.slotEmptied = true;
            // The reader's first slot may still show the item after the player took it, for
            // instance when the tap came from another collection, so that slot is cleared as well.
            if (readerSlots.CollectionSize() > 0 && readerSlots.Item(0).item() == used.Get())
                readerSlots.SetItem(0, nullptr, true);
        }
    } else if (ITransportWindow* transport = windows.VisibleTransport()) {
        if (fromBag) {
            // Fuel is tried first and cargo is the fallback: id 286 goes to the fuel slots, or to
            // the cargo if those refuse it, while an id outside kFuelIds goes straight to cargo.
            const bool fuel = IsFuel(id) && MoveTo(transport->Fuel(), collection, slot, transport->Fuel().collectionName);
            outcome.slotEmptied =
                fuel || MoveTo(transport->Items(), collection, slot, transport->Items().collectionName);
            if (outcome.slotEmptied) transport->Rebuild();
        } else {
            outcome.slotEmptied = MoveToPlayer(collection, slot, collection.collectionName, "");
        }
    } else if (IScavengerWindow* scavenger = windows.VisibleScavenger()) {
        // A visible scavenger ends the chain even when it refuses the item, so the item's own use
        // does not run then.
        if (fromBag && scavenger->GiveItem(*item)) {
            // GiveItem may already have changed the slot; it is cleared only while it still holds
            // this very item.
            if (ItemAt(collection, slot) == item) collection.SetItem(slot, nullptr, true);
            outcome.slotEmptied = true;
        }
    } else if (IRaiderExchangeWindow* exchange = windows.VisibleRaiderExchange();
               exchange && (item->ItemCollection == &exchange->First() || item->ItemCollection == &exchange->Second())) {
        // Blocked has already turned away the exchange's own slots, so the tapped slot belongs to
        // another collection that shows an exchange item. The move therefore starts from the owner
        // and the item's index there, not from the tapped slot.
        ItemCollectionBase& other = item->ItemCollection == &exchange->First() ? exchange->Second() : exchange->First();
        ItemCollectionBase& owner = *item->ItemCollection;
        if (other.CanAddItem(*item)) MoveTo(other, owner, item->ItemIndex, other.collectionName);
        outcome.repaint = false;
        return outcome;
    } else if (ownUse) {
        ownUse();
        return outcome;  // the own use tells the collection and repaints itself
    }
    NotifyReferenceUse(collection, slot, used, id);
    return outcome;
}

Outcome UseFromWindow(GameWindows& windows, ItemCollectionBase& collection, std::uint32_t slot,
                      const std::function<void()>& ownUse) {
    Outcome outcome;
    InventoryItemBase* item = ItemAt(collection, slot);
    if (!item || Blocked(windows, collection, *item)) return outcome;
    const std::uint32_t id = item->ID();
    const platform::WeakRef<InventoryItemBase> used(item);
    ICardReaderWindow* reader = windows.VisibleCardReader();
    if (reader && InBag(collection)) {
        ItemCollectionBase& readerSlots = reader->Reader();
        if (readerSlots.CollectionSize() > 0) SlotStackMerge::SwapOrMerge(collection, slot, readerSlots, 0, false);
        // Compared by identity, so a swap that leaves a different card in the slot also counts as
        // emptied.
        outcome.slotEmptied = ItemAt(collection, slot) != used.Get();
        NotifyReferenceUse(collection, slot, used, id);
        return outcome;
    }
    // Reached when no card reader is visible or the slot is outside the bag; the other windows are
    // not consulted here.
    if (ownUse) ownUse();
    return outcome;
}

}  // namespace game::inventory::GameSlotUse
