#pragma once
// A snapshot of the slots of one or more collections (item id and amount per
// slot) on which adds and removals are simulated, so that a fit or removal
// check never touches the real slots. Every collection owns one over itself
// (its Counter); the inventory manager builds them over several collections
// with their priorities.

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class IItemBase;
class InventoryItemBase;
class ItemAmount;
class ItemCollectionBase;

// A collection and the priority it is chosen with (higher wins; 50 by default).
struct ItemCollectionPriority {
    ItemCollectionBase* collection = nullptr;
    std::int32_t priority = 50;
};

class ItemCollectionBaseAddCounter {
public:
    // Capacity answers are capped here: a stack limit larger than this reads as this.
    static constexpr std::uint32_t kMaxAddable = 99999;

    // One slot: an empty tuple has no id and amount 0, and the setters keep it so.
    class Tuple {
    public:
        const std::optional<std::uint32_t>& itemID() const { return itemID_; }
        std::uint32_t amount() const { return amount_; }
        void itemID(std::optional<std::uint32_t> id) {
            itemID_ = id;
            if (!id) amount_ = 0;
        }
        void amount(std::uint32_t value) {
            amount_ = value;
            if (value == 0) itemID_.reset();
        }
        void Reset() { itemID(std::nullopt); }
        bool Empty() const { return !itemID_; }
        friend bool operator==(const Tuple&, const Tuple&) = default;

    private:
        std::optional<std::uint32_t> itemID_;
        std::uint32_t amount_ = 0;
    };

    struct CollectionPriority {
        std::vector<Tuple> collection;
        std::int32_t priority = 50;
        ItemCollectionBase* collectionRef = nullptr;
    };

    ItemCollectionBaseAddCounter() = default;
    explicit ItemCollectionBaseAddCounter(const std::vector<ItemCollectionPriority>& collections) { LoadFrom(collections); }
    explicit ItemCollectionBaseAddCounter(const std::vector<ItemCollectionBase*>& collections) { LoadFrom(collections); }

    void LoadFrom(const std::vector<ItemCollectionPriority>& collections);
    // Each with priority 50.
    void LoadFrom(const std::vector<ItemCollectionBase*>& collections);

    CollectionPriority* GetLookup(const ItemCollectionBase* collection);
    const std::vector<CollectionPriority>& Collections() const { return collections_; }

    bool CanAddItem(const CollectionPriority& lookup, const IItemBase& item, std::uint32_t amount) const;
    bool CanAddItem(const CollectionPriority& lookup, const InventoryItemBase& item) const;
    // The room for the item, in slot order, stopping once earlyBailAmount is
    // reached; capped at kMaxAddable. 0 for a collection that takes no items.
    std::uint32_t GetAddableAmount(const CollectionPriority& lookup, const IItemBase& itemToAdd,
                                   std::uint32_t earlyBailAmount) const;
    // Inside the slot grid (unless the collection ignores it) and the collection takes items.
    bool CanSetItem(std::uint32_t toSlot, const IItemBase* item, const CollectionPriority& lookup) const;

    // The rows that did not fit (split into stacks first); the snapshot keeps the
    // simulated changes. Stops at the first row no snapshot can take.
    std::vector<ItemAmount> SimulateAdd(const std::vector<ItemAmount>& rows);
    std::vector<ItemAmount> SimulateAdd(const std::vector<InventoryItemBase*>& items);
    // Takes the rows out of the snapshots, smallest tuples first; true when every
    // row was covered (a row of 0 never is).
    bool SimulateRemove(const std::vector<ItemAmount>& rows);
    bool SimulateRemove(const std::vector<InventoryItemBase*>& items);

    CollectionPriority* FindBestCollection(const IItemBase& item, std::uint32_t amount);
    CollectionPriority* FindCollectionForCurrency(const IItemBase& currencyItem, std::uint32_t amount);
    std::int32_t FindFirstEmptySlot(const CollectionPriority& lookup, const IItemBase* item) const;
    std::uint32_t GetEmptySlotCount() const;
    bool CanRemoveSlots(const CollectionPriority& lookup, std::uint32_t amount) const;
    void ClearSlot(CollectionPriority& lookup, std::uint32_t slot);
    void SetItem(CollectionPriority& lookup, std::uint32_t i, const Tuple& tuple);
    // Tuples of the id, ascending by amount, equal amounts in slot order.
    std::vector<Tuple*> FindSlotsWithItem(CollectionPriority& lookup, std::uint32_t itemID);

private:
    static void CopySlots(CollectionPriority& lookup);

    std::vector<CollectionPriority> collections_;
};

}  // namespace game
