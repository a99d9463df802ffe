#pragma once
// The one container of items: an ordered array of slots, each holding at most
// one item object, with the items' back-references kept in step, an event for
// every change, a lazily rebuilt snapshot of the slots for fit checks (Counter)
// and the currency amounts it holds.
//
// Lifecycle: set the fields, then call Awake (the creation step: currencies,
// slots). The collection owns its slots; item objects belong to the ItemWorld
// and are shared (a reference collection shows items of other collections).
// Events are raised synchronously inside the operation that causes them; a
// throwing listener is logged and the others still run.
//
// Slot indexes and amounts are unsigned; a slot search gives -1 for none. A
// slot index at or above CollectionSize is an error of the caller
// (ArgumentError).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/collections/ItemCollectionBaseAddCounter.h"
#include "game/items/ItemTypes.h"
#include "game/items/filters/InventoryItemFilters.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace game::inventory {
class LayoutGroupUI;
}

namespace game {

class ICollectionItem;
class InventoryItemBase;
class ItemAmount;

using ItemList = std::vector<InventoryItemBase*>;

class ItemCollectionBase : public platform::Object {
public:
    using CollectionItemsAddedHandler = platform::Event<const ItemList&, std::uint32_t, bool>;
    using CollectionCurrencyChangedHandler = platform::Event<float, CurrencyDecorator&>;
    using CollectionItemDroppedHandler = platform::Event<InventoryItemBase*, std::uint32_t, platform::Object*>;
    using CollectionItemUsedHandler = platform::Event<InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t>;
    using CollectionReferenceUsedHandler = platform::Event<InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t>;
    using CollectionReferenceRemovedHandler = platform::Event<InventoryItemBase*, std::uint32_t>;
    using CollectionItemRemovedHandler = platform::Event<InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t>;
    using CollectionUnstackedHandler =
        platform::Event<ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t, std::uint32_t>;
    using CollectionItemSetHandler = platform::Event<std::uint32_t, InventoryItemBase*>;
    using CollectionMergedSlotsHandler =
        platform::Event<ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t>;
    using CollectionResizedHandler = platform::Event<std::uint32_t, std::uint32_t>;
    using CollectionSortedHandler = platform::Event<>;
    using CollectionItemsSwappedHandler =
        platform::Event<ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t>;

    ItemCollectionBase();
    ~ItemCollectionBase() override;

    // Settings, set before Awake (the scene content gives them).
    std::string collectionName = "MyCollection";
    bool useReferences = false;
    bool canHoldCurrencies = true;
    bool canDropItems = false;
    bool canUseThroughReferences = false;
    bool canUseItems = false;
    bool canDragItems = true;
    bool canPutItemsInCollection = true;
    bool canStackItems = true;
    bool canUnstackItems = true;
    bool manuallyDefinedCollection = false;
    bool MoveObjectsToChildren = true;
    bool ignoreGridBounds = false;
    std::uint32_t columnSetting = 6;
    // Makes a slot; a CollectionSlot when unset.
    std::function<std::unique_ptr<ICollectionItem>()> slotTemplate;
    // The collection's filter set, made with it.
    InventoryItemFilters filters;
    // The snapshot of the slots; true while it must be rebuilt before use.
    ItemCollectionBaseAddCounter Counter;
    bool counterDirty = true;
    std::int32_t DisableCounterRebuildBlocks = 0;

    CollectionItemsAddedHandler OnAddedItem{platform::EventErrorPolicy::LogAndContinue};
    CollectionCurrencyChangedHandler OnCurrencyChanged{platform::EventErrorPolicy::LogAndContinue};
    CollectionItemDroppedHandler OnDroppedItem{platform::EventErrorPolicy::LogAndContinue};
    CollectionItemUsedHandler OnUsedItem{platform::EventErrorPolicy::LogAndContinue};
    CollectionReferenceUsedHandler OnUsedReference{platform::EventErrorPolicy::LogAndContinue};
    CollectionReferenceRemovedHandler OnRemovedReference{platform::EventErrorPolicy::LogAndContinue};
    CollectionItemRemovedHandler OnRemovedItem{platform::EventErrorPolicy::LogAndContinue};
    CollectionUnstackedHandler OnUnstackedItem{platform::EventErrorPolicy::LogAndContinue};
    CollectionItemSetHandler OnSetItem{platform::EventErrorPolicy::LogAndContinue};
    CollectionMergedSlotsHandler OnMergedSlots{platform::EventErrorPolicy::LogAndContinue};
    CollectionResizedHandler OnResized{platform::EventErrorPolicy::LogAndContinue};
    CollectionSortedHandler OnSorted{platform::EventErrorPolicy::LogAndContinue};
    CollectionItemsSwappedHandler OnSwappedItems{platform::EventErrorPolicy::LogAndContinue};

    // The collection name.
    virtual std::string ToString() const { return collectionName; }

    // The creation step: currencies of the world's item database, then FillUI.
    // Registers the collection with the world for FindByName.
    virtual void Awake();
    virtual void FillUI();
    // Slots placed by hand (manuallyDefinedCollection), handed over before Awake.
    void AddManualSlot(std::unique_ptr<ICollectionItem> slot);
    virtual void IndexManuallyDefinedCollection();
    // Puts another slot object in place of slot `index` (a slot view takes over
    // a live collection's slot): the new slot gets the index, the collection and
    // the old slot's item, in that order. Returns the old slot object.
    std::unique_ptr<ICollectionItem> ReplaceSlot(std::uint32_t index, std::unique_ptr<ICollectionItem> slot);

    virtual std::uint32_t InitialCollectionSize() const { return initialCollectionSize_; }
    virtual void InitialCollectionSize(std::uint32_t value) { initialCollectionSize_ = value; }
    std::uint32_t CollectionSize() const { return static_cast<std::uint32_t>(slots_.size()); }
    ICollectionItem& Item(std::uint32_t index) const;
    ICollectionItem& Item(std::int32_t index) const;
    const std::vector<std::unique_ptr<ICollectionItem>>& Items() const { return slots_; }
    std::uint32_t ColsCount() const;
    void ColsCount(std::uint32_t value) { columnSetting = value; }
    std::uint32_t RowsCount() const;
    inventory::LayoutGroupUI* LayoutGroup() const;
    // Takes the layout's column count; the layout is held weakly.
    void LayoutGroup(inventory::LayoutGroupUI* layout);
    bool DisableCounterRebuild() const { return DisableCounterRebuildBlocks > 0; }
    // Every slot empty and every currency at 0 or below; true without slots.
    virtual bool IsEmpty() const;

    CurrencyDecoratorCollection& CurrenciesGroup() { return currencies_; }

    // Notifications.
    virtual void NotifyItemAdded(const ItemList& items, std::uint32_t amount, bool cameFromCollection,
                                 const std::string& source, bool analyticsEvent);
    void NotifyItemAdded(InventoryItemBase* item, std::uint32_t amount, bool cameFromCollection,
                         const std::string& source, bool analyticsEvent);
    virtual void NotifyItemRemoved(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot,
                                   std::uint32_t amount, const std::string& sourceTo);
    void NotifyItemUsed(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot, std::uint32_t amountUsed);
    void NotifyItemDropped(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t amount,
                           platform::Object* droppedObj);
    void NotifyReferenceUsed(InventoryItemBase* actualItem, std::uint32_t itemID, std::uint32_t referenceSlot,
                             std::uint32_t amountUsed);
    void NotifyResized(std::uint32_t oldSize, std::uint32_t newSize);
    void NotifySorted();
    void NotifyCurrencyChanged(float before, CurrencyDecorator& decorator);
    void NotifySwapped(ItemCollectionBase* fromCollection, std::uint32_t fromSlot, ItemCollectionBase* toCollection,
                       std::uint32_t toSlot);
    void NotifyUnstacked(std::uint32_t slot, ItemCollectionBase* toCollection, std::uint32_t toSlot,
                         std::uint32_t amount);
    void NotifyMergedSlots(ItemCollectionBase* fromCollection, std::uint32_t fromSlot,
                           ItemCollectionBase* toCollection, std::uint32_t toSlot);
    void NotifyAddedItemCollectionFull(InventoryItemBase* item, bool cameFromCollection);
    void RepaintWindow();

    // Hooks for the kinds of collection.
    virtual void AnalyticItemReceived(const ItemList&, std::uint32_t, const std::string&) {}
    // True when the collection handles the use of this item itself.
    virtual bool OverrideUseMethod(InventoryItemBase&) { return false; }
    virtual std::vector<ItemUsability> GetExtraItemUsabilities(std::vector<ItemUsability> basic) { return basic; }
    virtual void NotifyFullInventory(const std::string&, const std::string&) {}

    // Lookups, in slot order.
    InventoryItemBase* Find(std::uint32_t id) const;
    ItemList FindAll(std::uint32_t id) const;
    ItemList& FindAll(std::uint32_t id, ItemList& buffer) const;
    InventoryItemBase* FindFirstLike(const InventoryItemBase& item) const;
    ItemList FindAllLike(const InventoryItemBase& item) const;
    std::uint32_t GetItemCount(std::uint32_t id) const;
    std::uint32_t GetItemCountLike(const InventoryItemBase& item) const;
    // inItems false: the snapshot's empty tuples; true: slots without an item.
    std::uint32_t GetEmptySlotCount(bool inItems);
    bool CanRemoveItems(const std::vector<ItemAmount>& rows);
    // The first live collection of the bound world named so, or null.
    static ItemCollectionBase* FindByName(const std::string& name);
    // The same as kind T; null stays null, another kind throws InvalidCastError.
    template <class T>
    static T* FindByNameAs(const std::string& name);

    // Empties every slot (items are not destroyed) and resets the currencies.
    void Clear(bool fireEvents);
    void RebuildCounter(bool force);

    // Putting items into slots.
    virtual bool CanSetItem(std::uint32_t slot, const InventoryItemBase* item);
    virtual bool SetItem(std::uint32_t slot, InventoryItemBase* item);
    bool SetItem(std::uint32_t slot, InventoryItemBase* item, bool repaint);

    // Adding and removing (see ItemCollectionAdding.cpp).
    virtual bool CanAddItem(const InventoryItemBase& item);
    bool CanAddItems(const std::vector<InventoryItemBase*>& items);
    bool CanAddItems(const std::vector<ItemAmount>& rows);
    // Stacks onto equal items or places into free slots. All or nothing: an item
    // that does not fit changes nothing. `storedItems` receives the objects that
    // now hold the added units. A stacked-away object is destroyed. An item still
    // in a slot (of this or another collection) moves: that slot is emptied, with
    // its removal event, or keeps the item when the add refuses.
    virtual bool AddItem(InventoryItemBase* item, ItemList* storedItems = nullptr, bool repaint = true,
                         bool fireEvents = true, bool showAlerts = true, const std::string& source = "",
                         bool analyticsEvent = true);
    virtual bool AddItems(const std::vector<InventoryItemBase*>& items, ItemList* storedItems = nullptr,
                          bool repaint = true, bool fireEvents = true, const std::string& source = "");
    // Removes up to amountToRemove units, smallest stacks first; returns how many.
    virtual std::uint32_t RemoveItem(std::uint32_t itemID, std::uint32_t amountToRemove);
    // Empties the item's slot; the object is not destroyed.
    virtual bool RemoveItem(InventoryItemBase& item);
    virtual std::int32_t FindFirstEmptySlot();
    virtual std::int32_t FindFirstEmptySlot(const InventoryItemBase& item);
    // Takes `amount` units of the id out of the collection, smallest stacks
    // first, into one object out of every slot that holds exactly the units
    // taken (a partial stack is split off into a new object). Null when the
    // collection holds none; fewer units when it holds fewer.
    virtual InventoryItemBase* TakeItem(std::uint32_t itemID, std::uint32_t amount);
    // Adds an item that sits in another collection and empties its old slot.
    virtual bool AddItemAndRemove(InventoryItemBase* item, ItemList* storedItems = nullptr, bool repaint = true,
                                  const std::string& source = "");
    // Removes the rows, then adds the items; nothing changes unless the rows are
    // held and the items fit after the removals.
    bool ExchangeItems(const std::vector<InventoryItemBase*>& itemsToAdd, const std::string& source,
                       const std::vector<ItemAmount>& itemsToRemoveFirst);

    // Size (see ItemCollectionSize.cpp).
    virtual bool Resize(std::uint32_t newSize, bool force);
    virtual bool AddSlots(std::uint32_t amount, bool fireEvents);
    virtual bool CanRemoveSlots(std::uint32_t amount);
    // A forced removal drops the items of the removed slots without events; their
    // objects stay in the world.
    virtual bool RemoveSlots(std::uint32_t amount, bool force, bool fireEvents);

    // Currencies; canHoldCurrencies gates adding, setting and the remove check.
    CurrencyDecorator* GetCurrency(std::uint32_t currencyID) const { return currencies_.Get(currencyID); }
    CurrencyDecorator* GetCurrency(const CurrencyDefinition& currency) const { return GetCurrency(currency.ID); }
    float GetAddableCurrencyAmount(std::uint32_t currencyID) const;
    float GetCurrencyCount(std::uint32_t currencyID, bool allowCurrencyConversions = true) const;
    bool CanRemoveCurrency(std::uint32_t currencyID, float amount, bool allowCurrencyConversions) const;
    bool CanAddCurrency(std::uint32_t currencyID, float amount) const;
    bool AddCurrency(std::uint32_t currencyID, float amount);
    bool AddCurrency(const CurrencyDefinition& currency, float amount) { return AddCurrency(currency.ID, amount); }
    bool AddCurrency(const CurrencyDecorator& decorator);
    bool RemoveCurrency(std::uint32_t currencyID, float amount, bool allowCurrencyConversions);
    bool RemoveCurrency(const CurrencyDefinition& currency, float amount, bool allowCurrencyConversions) {
        return RemoveCurrency(currency.ID, amount, allowCurrencyConversions);
    }
    bool RemoveCurrency(const CurrencyDecorator& decorator, bool allowCurrencyConversions);
    bool SetCurrency(std::uint32_t currencyID, float amount);
    // Replaces the currency group (a restored collection); the collection follows the new amounts.
    void ReplaceCurrencies(CurrencyDecoratorCollection group);

    // Moving (see ItemCollectionMoving.cpp).
    // One object (or none) per slot; resizes to toSet's length and raises the
    // removed and added events of the slots it changes. No put-permission check
    // beyond the grid, no notices.
    virtual void SetItems(const ItemList& toSet, bool setParent, bool repaint);
    virtual bool SwapSlots(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                           bool repaint = true, bool fireEvents = true);
    virtual bool CanMergeSlots(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2);
    // The first stack joins the second; the emptied object is destroyed.
    virtual bool MergeSlots(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                            bool repaint = true, bool fireEvents = true);
    virtual bool SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                             bool repaint = true);
    virtual bool SwapOrMerge2(std::uint32_t, ItemCollectionBase&, std::uint32_t, bool) { return false; }
    virtual bool UnstackSlot(std::uint32_t slot, std::uint32_t amount, bool repaint = true);
    virtual bool UnstackSlot(std::uint32_t slot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                             std::uint32_t amount, bool repaint = true);

    // Arranges the slots so that slot i holds the item of row i (see ItemCollectionSorting.cpp):
    // per row, the first other slot with that id is exchanged with slot i, or,
    // when slot i already holds that id, merged into it up to the stack limit
    // (the rest stays in its slot; an emptied slot's object is destroyed).
    void Sort(const std::vector<ItemAmount>& rows);
    // The player's sort (see ItemCollectionSorting.cpp): the world's sorter
    // joins equal stacks and cuts them again into full stacks, in its order.
    // The new layout is worked out first; when it does not fit the slots the
    // collection stays as it was (logged). The stacks go in by SetItem (one
    // OnSetItem each, no add or remove events), the replaced objects are
    // destroyed, then OnSorted. A reference collection is not sorted.
    virtual void SortCollection();
    // The slot lies inside the grid (or the grid bounds are ignored).
    bool InGridBounds(std::uint32_t slot) const;

protected:
    std::unique_ptr<ICollectionItem> CreateSlot(std::uint32_t index);
    void SubscribeCurrencies();
    void UnsubscribeCurrencies();
    // The full notice of an item that found no room.
    void ShowFullNotice(const InventoryItemBase& item, const std::string& source);

    std::vector<std::unique_ptr<ICollectionItem>> slots_;
    std::vector<std::unique_ptr<ICollectionItem>> manualSlots_;

private:
    struct HeldSlot;
    // Empties the slot that still holds item (none when no slot holds it).
    static HeldSlot ReleaseHeldSlot(InventoryItemBase& item);

    std::uint32_t initialCollectionSize_ = 0;
    platform::WeakRef<inventory::LayoutGroupUI> layout_;
    CurrencyDecoratorCollection currencies_;
    bool registered_ = false;
};

// Keeps the snapshots of the given collections from rebuilding while it lives.
class CollectionAvoidRebuildLock {
public:
    explicit CollectionAvoidRebuildLock(std::vector<ItemCollectionBase*> collections);
    ~CollectionAvoidRebuildLock() { Dispose(); }
    CollectionAvoidRebuildLock(const CollectionAvoidRebuildLock&) = delete;
    CollectionAvoidRebuildLock& operator=(const CollectionAvoidRebuildLock&) = delete;
    void Dispose();

private:
    std::vector<ItemCollectionBase*> collections_;
};

}  // namespace game

#include "game/items/InventoryErrors.h"

template <class T>
T* game::ItemCollectionBase::FindByNameAs(const std::string& name) {
    ItemCollectionBase* found = FindByName(name);
    if (!found) return nullptr;
    T* typed = dynamic_cast<T*>(found);
    if (!typed) throw InvalidCastError("Collection " + name + " is not of the asked kind");
    return typed;
}
