// Adding, taking and removing items: the fit checks and the stacking rules.
#include <algorithm>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/TessaryLogger.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Both tests must hold: an item typed as currency but without a currency object is treated as an
// ordinary item and takes a slot.
bool IsCurrencyItem(const InventoryItemBase& item) {
    return item.TypeLogic() == ItemTypeLogic::Currency && item.Currency() != nullptr;
}

}  // namespace

// The slot an item sat in before an add took it: emptied at once, filled again
// when the add refuses, announced as a removal when the add succeeds.
struct ItemCollectionBase::HeldSlot {
    // Null means there is nothing to put back or report: the item sat in no slot, or Restore or
    // Announce has already run.
    ItemCollectionBase* from = nullptr;
    std::uint32_t slot = 0;
    InventoryItemBase* item = nullptr;
    std::uint32_t itemID = 0;

    // Clears from afterwards, so one hold is either restored or announced, whichever comes first,
    // and not both.
    void Restore() {
        if (!from) return;
        from->SetItem(slot, item);
        from = nullptr;
    }
    // The units come from the caller because the item's own stack may have been cut by now. With a
    // limit of 20, a moved stack of 45 that finds no equal stack leaves 20 on the object, while
    // the removal must still report 45.
    void Announce(std::uint32_t units) {
        if (!from) return;
        from->NotifyItemRemoved(item, itemID, slot, units, "");
        from->Item(slot).Repaint();
        from = nullptr;
    }
};

// The item's record of its place is checked against the slot itself before it is used. An empty
// hold comes back when there is no collection, the index is out of range, the slot shows another
// object or the slot will not be emptied. No removal event is raised yet, because the add may
// still refuse and put the item back.
ItemCollectionBase::HeldSlot ItemCollectionBase::ReleaseHeldSlot(InventoryItemBase& item) {
    ItemCollectionBase* from = item.ItemCollection;
    const std::uint32_t slot = item.ItemIndex;
    if (!from || slot >= from->CollectionSize() || from->Item(slot).item() != &item) return {};
    if (!from->SetItem(slot, nullptr)) return {};
    return {from, slot, &item, item.ID()};
}

namespace {

// Writes one row per item without merging equal ids. Null entries and items without a base are
// left out, so they ask for no room in the fit check.
std::vector<ItemAmount> StackRowsOf(const std::vector<InventoryItemBase*>& items) {
    std::vector<ItemAmount> rows;
    for (const InventoryItemBase* item : items)
        if (item && item->ItemBase()) rows.emplace_back(*item->ItemBase(), item->CurrentStackSize());
    return rows;
}

}  // namespace

bool ItemCollectionBase::CanAddItem(const InventoryItemBase& item) {
    RebuildCounter(false);
    if (!item.ItemBase()) return false;
    if (counterDirty) {
        // A rebuild lock kept the snapshot stale: judge from the real slots.
        ItemCollectionBaseAddCounter fresh(std::vector<ItemCollectionPriority>{{this, 50}});
        return fresh.CanAddItem(*fresh.GetLookup(this), item);
    }
    // Without a lookup for this collection in the snapshot the answer is no.
    const auto* lookup = Counter.GetLookup(this);
    return lookup && Counter.CanAddItem(*lookup, item);
}

bool ItemCollectionBase::CanAddItems(const std::vector<InventoryItemBase*>& items) {
    return CanAddItems(StackRowsOf(items));
}

// Judges all rows together, so two rows cannot both count on the same free slot. An empty result
// means that no row was left over. The trial runs on the collection's own snapshot, which is
// therefore marked stale afterwards; otherwise later checks would go on from the simulated state.
bool ItemCollectionBase::CanAddItems(const std::vector<ItemAmount>& rows) {
    RebuildCounter(false);
    const bool fits = Counter.SimulateAdd(rows).empty();
    counterDirty = true;
    return fits;
}

// The notification is sent even without an item world; the popup needs one for its texts. The
// English text stands in when no translation is found.
void ItemCollectionBase::ShowFullNotice(const InventoryItemBase& item, const std::string& source) {
    std::string full;
    if (!platform::LocalizationManager::TryGetTranslation("Inventory_Popup/IsFull_Inventories", full))
        full = "Inventories is full";
    NotifyFullInventory(item.ItemName(), source);
    if (ItemWorld* world = ItemWorld::Current())
        world->langDatabase.collectionFull.Show({item.NameLocalize(), item.Description(), full});
}

// Works in a fixed order: money, refusals, copying a template, letting go of the old slot, the fit
// check, merging, then placement. The object passed in need not be the one that ends up in a slot,
// since a template is copied and a merged stack is destroyed, so callers that need the result
// should read storedItems. That list is appended to, not cleared.
bool ItemCollectionBase::AddItem(InventoryItemBase* item, ItemList* storedItems, bool repaint, bool fireEvents,
                                 bool showAlerts, const std::string& source, bool analyticsEvent) {
    if (!item || !item->ItemBase()) return false;
    // Refreshes the snapshot before the lock blocks rebuilds. Once a slot changes below, the
    // snapshot stays dirty and the checks build a temporary counter from the real slots.
    RebuildCounter(false);
    CollectionAvoidRebuildLock lock({this});

    // Comes before the canPutItemsInCollection test, so money is passed on even by a collection
    // closed to items. The answer is whatever PickupItem returns.
    if (IsCurrencyItem(*item)) return item->PickupItem(source);
    if (!canPutItemsInCollection) {
        TessaryLogger::LogVerbose("Tried to put Item in collection, but setting - canPutItemsInCollection is false.", this);
        return false;
    }
    ItemWorld* world = ItemWorld::Current();
    if (!item->IsInstance()) {
        // A template stands for items of its id; a live copy takes its place, with
        // the units and wear the caller gave it.
        if (!world) {
            platform::Log::Error("No item world to place " + item->ItemName() + " in " + collectionName, this);
            return false;
        }
        // From here on item names the copy, and the template keeps its own values.
        InventoryItemBase& copy = world->Adopt(item->Clone());
        copy.CurrentStackSize(item->CurrentStackSize());
        copy.CurrentDurability = item->CurrentDurability;
        copy.CurrentRepair = item->CurrentRepair;
        item = &copy;
    }
    const bool cameFromCollection = item->ItemCollection != nullptr;
    // The first number counts down as units find a place; the second keeps the original amount for
    // the events.
    std::uint32_t incoming = item->CurrentStackSize();
    const std::uint32_t total = incoming;

    // An item still held by a slot moves: that slot lets go of it first, so it
    // cannot end in two slots, nor a slot keep an object merged away below. A
    // reference collection only points at items and takes nothing from their slot.
    HeldSlot held = useReferences ? HeldSlot{} : ReleaseHeldSlot(*item);

    // All or nothing: the snapshot's room is exactly what the steps below use.
    if (!CanAddItem(*item)) {
        held.Restore();
        if (showAlerts) ShowFullNotice(*item, source);
        return false;
    }

    ItemList localStored;
    ItemList& stored = storedItems ? *storedItems : localStored;
    ItemList added;
    const std::uint32_t max = item->MaxStackSize();
    // Does not check the stack limit itself: both callers pass an amount already known to fit.
    auto addTo = [&](InventoryItemBase& stack, std::uint32_t units) {
        stack.CurrentStackSize(stack.CurrentStackSize() + units);
        incoming -= units;
        stored.push_back(&stack);
        added.push_back(&stack);
        counterDirty = true;
    };
    // The old slot's removal is announced before the addition. The added list names the stacks
    // that received units, while total is the sum over all of them.
    auto finish = [&] {
        held.Announce(total);
        if (repaint)
            for (InventoryItemBase* done : added)
                if (done->ItemCollection) done->ItemCollection->Item(done->ItemIndex).Repaint();
        if (fireEvents) NotifyItemAdded(added, total, cameFromCollection, source, analyticsEvent);
        return true;
    };

    if (canStackItems) {
        ItemList equal;
        // The item itself is skipped because a reference collection releases nothing and may
        // already show this very object, which must not be merged into itself.
        for (const auto& slot : slots_)
            if (InventoryItemBase* s = slot->item(); s && s != item && s->Equals(*item, false)) equal.push_back(s);
        // A stack that takes the whole incoming stack wins.
        for (InventoryItemBase* s : equal) {
            // With a limit of 20, stacks of 18 and 15 and 4 incoming units, 18 + 4 is too much and
            // 15 + 4 = 19 fits, so the second stack takes them all. The sum is made in 64 bits so
            // that large stacks cannot wrap around and seem to fit.
            if (static_cast<std::uint64_t>(s->CurrentStackSize()) + incoming <= max) {
                addTo(*s, incoming);
                // The emptied object is still handed to the removal event in finish, so it must
                // outlive this call.
                if (world) world->DestroyLater(item);
                return finish();
            }
        }
        // Stacks are topped up when the incoming stack is above the limit, or when
        // there is no free slot and the snapshot counted their room.
        const bool freeSlot = FindFirstEmptySlot(*item) >= 0;
        // Otherwise the incoming stack keeps together: with a limit of 20, a stack of 15 and 8
        // incoming units, a free slot receives the 8 and the 15 stays as it is.
        if (incoming > max || !freeSlot) {
            for (InventoryItemBase* s : equal) {
                if (incoming == 0) break;
                if (s->CurrentStackSize() >= max) continue;
                // With a limit of 20, stacks of 15 and 18 and 30 incoming units, the stacks take 5
                // and 2. The other 23 go on to placement, which makes a stack of 20 and one of 3.
                addTo(*s, std::min(max - s->CurrentStackSize(), incoming));
            }
            if (incoming == 0) {
                if (world) world->DestroyLater(item);
                return finish();
            }
        }
    }

    // Placement: stacks of at most the limit, the incoming object first.
    InventoryItemBase* next = item;
    while (incoming > 0) {
        // The lower bound of 1 keeps the loop moving when the limit is 0; a part of 0 units would
        // never bring incoming down.
        const std::uint32_t part = std::min(incoming, std::max<std::uint32_t>(max, 1));
        if (!next) {
            next = &world->Adopt(item->Clone());
            next->CurrentDurability = item->CurrentDurability;
            next->CurrentRepair = item->CurrentRepair;
        }
        next->CurrentStackSize(part);
        bool placed = false;
        // An empty slot may still refuse the item in SetItem, so the search goes on until one
        // accepts it.
        for (std::uint32_t i = 0; i < slots_.size() && !placed; ++i)
            placed = slots_[i]->item() == nullptr && SetItem(i, next);
        if (!placed) {
            // The fit check ruled this out; refuse loudly rather than lose units.
            platform::Log::Error("No slot for " + next->ItemName() + " in " + collectionName + " after its fit check", this);
            if (next != item && world) world->DestroyLater(next);
            if (next == item) held.Restore();  // the object itself found no slot: it stays where it was
            return finish();
        }
        incoming -= part;
        stored.push_back(next);
        added.push_back(next);
        counterDirty = true;
        next = nullptr;
    }
    return finish();
}

// The whole batch must fit before the first item is added.
bool ItemCollectionBase::AddItems(const std::vector<InventoryItemBase*>& items, ItemList* storedItems, bool repaint,
                                  bool fireEvents, const std::string& source) {
    RebuildCounter(false);
    if (!CanAddItems(items)) return false;
    ItemList shared;
    ItemList& stored = storedItems ? *storedItems : shared;
    bool all = true;
    // AddItem stands before the && so that it runs for every entry, even after one has failed. A
    // null entry asks for no room in the check above but makes the result false.
    for (InventoryItemBase* item : items) all = AddItem(item, &stored, repaint, fireEvents, true, source, true) && all;
    return all;
}

// Uses up the smallest stacks first and returns the units removed, which is less than asked when
// the collection holds too few. Removing 9 from stacks of 3, 5 and 10 empties the first two for 8
// units, then cuts the last to 10 - (9 - 8) = 9.
std::uint32_t ItemCollectionBase::RemoveItem(std::uint32_t itemID, std::uint32_t amountToRemove) {
    ItemList items = FindAll(itemID);
    std::stable_sort(items.begin(), items.end(), [](const InventoryItemBase* a, const InventoryItemBase* b) {
        return a->CurrentStackSize() < b->CurrentStackSize();
    });
    std::uint32_t removed = 0;
    ItemWorld* world = ItemWorld::Current();
    for (InventoryItemBase* item : items) {
        const std::uint32_t stack = item->CurrentStackSize();
        if (static_cast<std::uint64_t>(removed) + stack <= amountToRemove) {
            // The slot number belongs to the collection the item names as its own, which need not
            // be this one, so the slot is emptied and announced there.
            ItemCollectionBase* owner = item->ItemCollection ? item->ItemCollection : this;
            const std::uint32_t slot = item->ItemIndex;
            owner->SetItem(slot, nullptr);
            owner->NotifyItemRemoved(item, item->ID(), slot, stack, "");
            owner->Item(slot).Repaint();
            if (world) world->DestroyLater(item);
            removed += stack;
        } else if (removed >= amountToRemove) {
            continue;
        } else {
            item->CurrentStackSize(stack - (amountToRemove - removed));
            if (item->ItemCollection) {
                item->ItemCollection->Item(item->ItemIndex).Repaint();
                item->ItemCollection->counterDirty = true;
            }
            removed = amountToRemove;
            break;
        }
    }
    counterDirty = true;
    return removed;
}

// Hands over one object that is in no slot, or null when nothing matches or the amount is 0. It
// may carry fewer units than asked, so the caller has to read its stack size. Taking 7 from stacks
// of 3 and 10 lifts out the 3, then moves 4 more onto it and leaves 6 behind.
InventoryItemBase* ItemCollectionBase::TakeItem(std::uint32_t itemID, std::uint32_t amount) {
    ItemList items = FindAll(itemID);
    if (items.empty() || amount == 0) return nullptr;
    std::stable_sort(items.begin(), items.end(), [](const InventoryItemBase* a, const InventoryItemBase* b) {
        return a->CurrentStackSize() < b->CurrentStackSize();
    });
    ItemWorld* world = ItemWorld::Current();
    InventoryItemBase* taken = nullptr;
    std::uint32_t total = 0;
    for (InventoryItemBase* item : items) {
        if (total >= amount) break;
        const std::uint32_t stack = item->CurrentStackSize();
        ItemCollectionBase* owner = item->ItemCollection ? item->ItemCollection : this;
        const std::uint32_t slot = item->ItemIndex;
        if (static_cast<std::uint64_t>(total) + stack <= amount) {
            owner->SetItem(slot, nullptr);
            owner->NotifyItemRemoved(item, item->ID(), slot, stack, "");
            owner->Item(slot).Repaint();
            // Emptying the slot through SetItem does not reset this pointer, and a taken item must
            // not claim a collection any more.
            item->ItemCollection = nullptr;
            if (!taken) {
                taken = item;
            } else {
                // One object carries every unit taken.
                taken->CurrentStackSize(taken->CurrentStackSize() + stack);
                if (world) world->DestroyLater(item);
            }
            total += stack;
            continue;
        }
        // The amount ends inside this stack: split the rest of the request off.
        const std::uint32_t part = amount - total;
        // Reached without an object when even the smallest stack is larger than the request. A new
        // object is needed then, and without a world to own it nothing is taken.
        if (!taken) {
            if (!world) break;
            taken = &world->Adopt(item->Clone());
            // The clone starts at zero so that the addition below leaves it with just the part
            // split off.
            taken->CurrentStackSize(0);
            taken->CurrentDurability = item->CurrentDurability;
            taken->CurrentRepair = item->CurrentRepair;
        }
        item->CurrentStackSize(stack - part);
        taken->CurrentStackSize(taken->CurrentStackSize() + part);
        owner->counterDirty = true;
        owner->Item(slot).Repaint();
        total += part;
    }
    counterDirty = true;
    return taken;
}

// Since the old slot is emptied here, AddItem finds no slot to release and the removal is
// announced once, below, after the addition. A refused add puts the item back into its slot.
bool ItemCollectionBase::AddItemAndRemove(InventoryItemBase* item, ItemList* storedItems, bool repaint,
                                          const std::string& source) {
    if (!item) return false;
    ItemCollectionBase* from = item->ItemCollection;
    // Slot and stack size are read before the add, because placement can give the item a new slot
    // and a smaller stack.
    const std::uint32_t fromSlot = item->ItemIndex;
    const std::uint32_t stack = item->CurrentStackSize();
    const bool wasInSlot = from && fromSlot < from->CollectionSize() && from->Item(fromSlot).item() == item;
    // Empty the old slot first, so that the add cannot stack the item onto itself.
    if (wasInSlot) from->SetItem(fromSlot, nullptr);
    if (!AddItem(item, storedItems, repaint, true, true, source, true)) {
        if (wasInSlot) from->SetItem(fromSlot, item);
        return false;
    }
    if (wasInSlot) {
        from->NotifyItemRemoved(item, item->ID(), fromSlot, stack, "");
        from->Item(fromSlot).Repaint();
    }
    return true;
}

// Tries the removal and then the addition on a separate counter, so the room freed by the removed
// items counts for the new ones. The real slots are not touched until both steps have passed.
bool ItemCollectionBase::ExchangeItems(const std::vector<InventoryItemBase*>& itemsToAdd, const std::string& source,
                                       const std::vector<ItemAmount>& itemsToRemoveFirst) {
    RebuildCounter(false);
    ItemCollectionBaseAddCounter trial(std::vector<ItemCollectionPriority>{{this, 50}});
    const bool held = itemsToRemoveFirst.empty() || trial.SimulateRemove(itemsToRemoveFirst);
    const bool fits = held && trial.SimulateAdd(itemsToAdd).empty();
    counterDirty = true;
    if (!fits) return false;
    for (const ItemAmount& row : itemsToRemoveFirst) RemoveItem(row.ItemId(), row.Amount());
    return AddItems(itemsToAdd, nullptr, true, true, source);
}

// The item must sit in this collection at its ItemIndex; this is not checked. The object is not
// destroyed here, so it stays available to the caller.
bool ItemCollectionBase::RemoveItem(InventoryItemBase& item) {
    const std::uint32_t slot = item.ItemIndex;
    SetItem(slot, nullptr);
    NotifyItemRemoved(&item, item.ID(), slot, item.CurrentStackSize(), "");
    Item(slot).Repaint();
    return true;
}

// Returns -1 when no slot is free. Under a rebuild lock a temporary counter reads the real slots,
// as in CanAddItem.
std::int32_t ItemCollectionBase::FindFirstEmptySlot() {
    RebuildCounter(false);
    if (counterDirty) {
        ItemCollectionBaseAddCounter fresh(std::vector<ItemCollectionPriority>{{this, 50}});
        return fresh.FindFirstEmptySlot(*fresh.GetLookup(this), nullptr);
    }
    const auto* lookup = Counter.GetLookup(this);
    return lookup ? Counter.FindFirstEmptySlot(*lookup, nullptr) : -1;
}

// Also passes the item's base, so the search is made for that item and not for just any empty
// slot.
std::int32_t ItemCollectionBase::FindFirstEmptySlot(const InventoryItemBase& item) {
    RebuildCounter(false);
    if (counterDirty) {
        ItemCollectionBaseAddCounter fresh(std::vector<ItemCollectionPriority>{{this, 50}});
        return fresh.FindFirstEmptySlot(*fresh.GetLookup(this), item.ItemBase());
    }
    const auto* lookup = Counter.GetLookup(this);
    return lookup ? Counter.FindFirstEmptySlot(*lookup, item.ItemBase()) : -1;
}

}  // namespace game
