/*
 * Answers whether items fit or can be taken away by changing copied tuples of item id and amount
 * instead of real slots. LoadFrom fills collections_, and until the next load the copies know
 * nothing of later changes to the real slots. SimulateAdd splits rows into stacks, lets
 * FindBestCollection pick a target by the room GetAddableAmount reports, then writes tuples;
 * SimulateRemove drains the tuples FindSlotsWithItem returns. Flags, grid size and currencies are
 * still read live through collectionRef, so a loaded collection must outlive the use of its
 * snapshot.
 */
#include "game/items/collections/ItemCollectionBaseAddCounter.h"

#include <algorithm>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/TessaryLogger.h"

namespace game {
namespace {

// Upper bound for the room counted in one partly filled tuple. It lies above kMaxAddable, so the
// cap at the end of GetAddableAmount decides the largest answer.
constexpr double kRoomClamp = 999999.0;

// Rows of at most the item's stack limit: full rows first, the remainder last,
// item by item in the given order. A row of 0 gives none.
std::vector<ItemAmount> SplitIntoStacks(const std::vector<ItemAmount>& rows) {
    std::vector<ItemAmount> split;
    for (const ItemAmount& row : rows) {
        const IItemBase& item = row.item();
        // A stack limit of 0 counts as 1; otherwise part would be 0 and the loop would never end.
        // With a limit of 10, a row of 25 becomes 10, 10 and 5.
        const std::uint32_t max = std::max<std::uint32_t>(item.MaxStackSize(), 1);
        std::uint32_t rest = row.Amount();
        while (rest > 0) {
            const std::uint32_t part = std::min(rest, max);
            split.emplace_back(item, part);
            rest -= part;
        }
    }
    return split;
}

// Null pointers and objects without an item base give no row. SimulateRemove compares its result
// with the number of rows, so a skipped entry does not make a removal fail.
std::vector<ItemAmount> RowsOf(const std::vector<InventoryItemBase*>& items) {
    std::vector<ItemAmount> rows;
    for (const InventoryItemBase* item : items)
        if (item && item->ItemBase()) rows.emplace_back(*item->ItemBase(), item->CurrentStackSize());
    return rows;
}

// Both conditions are needed: an item of the currency type that carries no currency is treated as
// an ordinary item and needs a slot.
bool IsCurrencyItem(const IItemBase& item) {
    return item.TypeLogic() == ItemTypeLogic::Currency && item.Currency() != nullptr;
}

}  // namespace

// Replaces the whole snapshot, including all simulated changes. Pointers handed out earlier by
// GetLookup, FindBestCollection or FindSlotsWithItem aim into the old vectors and must not be used
// afterwards.
void ItemCollectionBaseAddCounter::LoadFrom(const std::vector<ItemCollectionPriority>& collections) {
    collections_.clear();
    collections_.reserve(collections.size());
    for (const ItemCollectionPriority& entry : collections) {
        CollectionPriority& lookup = collections_.emplace_back();
        lookup.priority = entry.priority;
        lookup.collectionRef = entry.collection;
        CopySlots(lookup);
    }
}

void ItemCollectionBaseAddCounter::LoadFrom(const std::vector<ItemCollectionBase*>& collections) {
    std::vector<ItemCollectionPriority> prioritised;
    // With equal priorities the order of this list decides, because FindBestCollection keeps the
    // first collection that has enough room.
    for (ItemCollectionBase* collection : collections) prioritised.push_back({collection, 50});
    LoadFrom(prioritised);
}

void ItemCollectionBaseAddCounter::CopySlots(CollectionPriority& lookup) {
    // A null collection gets no tuples, so it offers neither room nor empty slots, and the loops
    // over its slots do nothing.
    lookup.collection.assign(lookup.collectionRef ? lookup.collectionRef->CollectionSize() : 0, Tuple());
    if (!lookup.collectionRef) return;
    for (std::uint32_t i = 0; i < lookup.collection.size(); ++i) {
        const InventoryItemBase* item = lookup.collectionRef->Item(i).item();
        // An object with a stack of 0 reads as an empty slot, so the simulation may place another
        // item there.
        if (!item || item->CurrentStackSize() == 0) continue;
        lookup.collection[i].itemID(item->ID());
        lookup.collection[i].amount(item->CurrentStackSize());
    }
}

// Compares addresses; a collection loaded twice yields its first entry. The result points into
// collections_ and lasts until the next load.
ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::GetLookup(
    const ItemCollectionBase* collection) {
    for (CollectionPriority& lookup : collections_)
        if (lookup.collectionRef == collection) return &lookup;
    return nullptr;
}

bool ItemCollectionBaseAddCounter::CanAddItem(const CollectionPriority& lookup, const IItemBase& item,
                                              std::uint32_t amount) const {
    // The amount doubles as the bail-out limit, so the slot visit ends once the answer is known.
    // An amount of 0 passes even for a closed collection, and one above kMaxAddable never passes
    // because the room is capped there.
    return GetAddableAmount(lookup, item, amount) >= amount;
}

bool ItemCollectionBaseAddCounter::CanAddItem(const CollectionPriority& lookup, const InventoryItemBase& item) const {
    return CanAddItem(lookup, item, item.CurrentStackSize());
}

std::uint32_t ItemCollectionBaseAddCounter::GetAddableAmount(const CollectionPriority& lookup,
                                                             const IItemBase& itemToAdd,
                                                             std::uint32_t earlyBailAmount) const {
    const ItemCollectionBase* collection = lookup.collectionRef;
    if (!collection) return 0;
    if (!collection->canPutItemsInCollection) {
        TessaryLogger::LogVerbose("Can't put Item in this collection - " + collection->collectionName, collection);
        return 0;
    }
    if (collection->useReferences) return 0;
    // Only reads the tuples, so there is nothing to save and restore around the visit.
    const double max = itemToAdd.MaxStackSize();
    // Summed as a double so that many large stack limits cannot wrap a 32-bit count. The result
    // may exceed the bail-out amount yet miss later slots: with a limit of 10, a tuple of 7 of the
    // same item and two empty slots, asking for 12 adds 3, then 10, and stops at 13 although 23
    // would fit.
    double sum = 0.0;
    for (std::uint32_t i = 0; i < lookup.collection.size() && sum < earlyBailAmount; ++i) {
        const Tuple& tuple = lookup.collection[i];
        if (tuple.Empty()) {
            if (CanSetItem(i, &itemToAdd, lookup)) sum += max;
        } else if (collection->canStackItems && *tuple.itemID() == itemToAdd.ID()) {
            // A tuple above the item's limit would give negative room and eat into the room of
            // other slots; the clamp makes it 0.
            sum += std::clamp(max - tuple.amount(), 0.0, kRoomClamp);
        }
    }
    return static_cast<std::uint32_t>(std::min(sum, static_cast<double>(kMaxAddable)));
}

bool ItemCollectionBaseAddCounter::CanSetItem(std::uint32_t toSlot, const IItemBase* item,
                                              const CollectionPriority& lookup) const {
    // A null item means clearing the slot, which is allowed even outside the grid or in a
    // collection that takes no items.
    if (!item) return true;
    const ItemCollectionBase* collection = lookup.collectionRef;
    if (!collection) return false;
    if (!collection->ignoreGridBounds) {
        const std::uint32_t cols = collection->ColsCount();
        // The tests for 0 columns avoid a division by zero, and the column check then refuses
        // every slot. With 4 columns and 2 rows, slot 7 is row 1, column 3 and fits; slot 8 would
        // be row 2 and is refused.
        const std::uint32_t row = cols == 0 ? 0 : toSlot / cols;
        const std::uint32_t column = cols == 0 ? toSlot : toSlot % cols;
        if (row >= collection->RowsCount() || column >= cols) return false;
    }
    return collection->canPutItemsInCollection;
}

std::vector<ItemAmount> ItemCollectionBaseAddCounter::SimulateAdd(const std::vector<ItemAmount>& rows) {
    std::vector<ItemAmount> split = SplitIntoStacks(rows);
    std::vector<ItemAmount> leftOver;
    std::size_t index = 0;
    for (; index < split.size(); ++index) {
        ItemAmount& row = split[index];
        const IItemBase& item = row.item();
        if (IsCurrencyItem(item)) {
            // A currency takes no slot: a match leaves the tuples as they are and counts as
            // placed. A miss ends the loop with index still on this row, so the last loop returns
            // it along with all later rows.
            if (!FindCollectionForCurrency(item, row.Amount())) break;
            continue;
        }
        // One collection has to take the whole row; a row is not spread over several. As rows were
        // split before, this concerns at most one stack at a time.
        CollectionPriority* best = FindBestCollection(item, row.Amount());
        if (!best) break;
        const std::uint32_t max = item.MaxStackSize();
        bool placed = false;
        for (Tuple& tuple : best->collection) {
            if (!best->collectionRef->canStackItems) break;
            if (tuple.Empty() || *tuple.itemID() != item.ID()) continue;
            if (static_cast<std::uint64_t>(tuple.amount()) + row.Amount() <= max) {
                tuple.amount(tuple.amount() + row.Amount());
                placed = true;
                break;
            }
            if (tuple.amount() < max) {
                // The row is reduced before the tuple is filled, since the sum needs the tuple's
                // old amount. With a limit of 10, a row of 6 meeting a tuple of 8 keeps 6 + 8 - 10
                // = 4, and the tuple becomes 10.
                row.SetAmount(row.Amount() + tuple.amount() - max);
                tuple.amount(max);
            }
        }
        if (placed) continue;
        // What is left after topping up goes into a single empty slot, which suffices because the
        // row is no larger than one stack.
        for (std::uint32_t i = 0; i < best->collection.size(); ++i) {
            Tuple& tuple = best->collection[i];
            if (tuple.Empty() && CanSetItem(i, &item, *best)) {
                tuple.itemID(item.ID());
                tuple.amount(row.Amount());
                placed = true;
                break;
            }
        }
        if (!placed && row.Amount() > 0) leftOver.push_back(row);
    }
    for (; index < split.size(); ++index)
        if (split[index].Amount() > 0) leftOver.push_back(split[index]);
    return leftOver;
}

std::vector<ItemAmount> ItemCollectionBaseAddCounter::SimulateAdd(const std::vector<InventoryItemBase*>& items) {
    return SimulateAdd(RowsOf(items));
}

bool ItemCollectionBaseAddCounter::SimulateRemove(const std::vector<ItemAmount>& rows) {
    // Rises at most once per row, at the moment its remaining amount reaches 0, so comparing it
    // with the row count is exact. Collections are drained in load order, without regard to
    // priority. A false result does not undo what was already taken; only a new load restores the
    // snapshot.
    std::size_t covered = 0;
    for (const ItemAmount& row : rows) {
        std::uint32_t remaining = row.Amount();
        for (CollectionPriority& lookup : collections_) {
            if (remaining == 0) break;
            for (Tuple* tuple : FindSlotsWithItem(lookup, row.ItemId())) {
                // A row of 12 against tuples of 3, 5 and 10 empties the first two, leaving 4 to
                // take, and the last tuple drops to 6.
                if (tuple->amount() >= remaining) {
                    tuple->amount(tuple->amount() - remaining);
                    remaining = 0;
                    ++covered;
                    break;
                }
                remaining -= tuple->amount();
                tuple->Reset();
            }
        }
    }
    return covered == rows.size();
}

bool ItemCollectionBaseAddCounter::SimulateRemove(const std::vector<InventoryItemBase*>& items) {
    return SimulateRemove(RowsOf(items));
}

ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::FindBestCollection(
    const IItemBase& item, std::uint32_t amount) {
    CollectionPriority* best = nullptr;
    for (CollectionPriority& lookup : collections_) {
        if (GetAddableAmount(lookup, item, amount) < amount) continue;
        // The strict comparison lets the collection loaded first win among equal priorities.
        if (!best || lookup.priority > best->priority) best = &lookup;
    }
    return best;
}

// Takes the first match in load order; priority plays no part here, unlike in FindBestCollection.
ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::FindCollectionForCurrency(
    const IItemBase& currencyItem, std::uint32_t) {
    // A collection that holds currencies and knows this one can book any amount.
    for (CollectionPriority& lookup : collections_) {
        ItemCollectionBase* collection = lookup.collectionRef;
        if (collection && collection->canHoldCurrencies && currencyItem.Currency() &&
            collection->CurrenciesGroup().Get(currencyItem.Currency()->ID))
            return &lookup;
    }
    return nullptr;
}

// A null item skips the grid and permission checks, so the first empty slot is returned whatever
// its position. -1 means that no slot qualifies.
std::int32_t ItemCollectionBaseAddCounter::FindFirstEmptySlot(const CollectionPriority& lookup,
                                                              const IItemBase* item) const {
    for (std::uint32_t i = 0; i < lookup.collection.size(); ++i)
        if (lookup.collection[i].Empty() && CanSetItem(i, item, lookup)) return static_cast<std::int32_t>(i);
    return -1;
}

// Counts empty tuples without asking CanSetItem, so slots outside the grid or in closed
// collections are included; it is not a measure of how much fits.
std::uint32_t ItemCollectionBaseAddCounter::GetEmptySlotCount() const {
    std::uint32_t count = 0;
    for (const CollectionPriority& lookup : collections_)
        for (const Tuple& tuple : lookup.collection) count += tuple.Empty() ? 1 : 0;
    return count;
}

bool ItemCollectionBaseAddCounter::CanRemoveSlots(const CollectionPriority& lookup, std::uint32_t amount) const {
    const std::size_t size = lookup.collection.size();
    // Keeps size - amount from wrapping. Slots go from the end: removing 5 of 20 looks at slots 15
    // to 19.
    if (amount > size) return false;
    for (std::size_t i = size - amount; i < size; ++i)
        if (!lookup.collection[i].Empty()) return false;
    return true;
}

void ItemCollectionBaseAddCounter::ClearSlot(CollectionPriority& lookup, std::uint32_t slot) {
    // The checked access throws std::out_of_range for a slot beyond the snapshot, as it does in
    // SetItem.
    lookup.collection.at(slot).Reset();
}

void ItemCollectionBaseAddCounter::SetItem(CollectionPriority& lookup, std::uint32_t i, const Tuple& tuple) {
    lookup.collection.at(i) = tuple;
}

// The pointers aim into lookup.collection. Changing or resetting tuples through them is fine, but
// resizing or replacing that vector invalidates them.
std::vector<ItemCollectionBaseAddCounter::Tuple*> ItemCollectionBaseAddCounter::FindSlotsWithItem(
    CollectionPriority& lookup, std::uint32_t itemID) {
    std::vector<Tuple*> found;
    for (Tuple& tuple : lookup.collection)
        if (!tuple.Empty() && *tuple.itemID() == itemID) found.push_back(&tuple);
    std::stable_sort(found.begin(), found.end(), [](const Tuple* a, const Tuple* b) { return a->amount() < b->amount(); });
    return found;
}

}  // namespace game
