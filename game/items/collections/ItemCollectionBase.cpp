/*
 * Keeps a collection's slots, its currencies and its place in the item world, and tells listeners
 * and the window about changes. Awake builds the currencies, registers the collection and fills
 * the slots; after that, contents change through SetItem, and callers raise the matching Notify
 * method themselves. Questions about room are answered from Counter, a snapshot of the slots that
 * is rebuilt only when counterDirty is set and no lock is held. Code that changes a stack size
 * without SetItem must therefore set that flag, or later checks work from old numbers.
 */
#include "game/items/collections/ItemCollectionBase.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/TessaryLogger.h"
#include "ui/inventory/LayoutGroupUI.h"
#include "platform/runtime/Errors.h"

namespace game {

ItemCollectionBase::ItemCollectionBase() = default;

// The currency handlers point at this object, so they are removed first. The world may already be
// gone, in which case there is nothing to unregister from.
ItemCollectionBase::~ItemCollectionBase() {
    UnsubscribeCurrencies();
    if (registered_) {
        if (ItemWorld* world = ItemWorld::Current()) world->UnregisterCollection(this);
    }
    // Items that still point back here must not follow a dangling pointer.
    for (auto& slot : slots_) {
        // An item that names another collection as its own keeps that pointer.
        InventoryItemBase* item = slot->item();
        if (item && item->ItemCollection == this) item->ItemCollection = nullptr;
    }
}

// May run more than once: the old currency handlers are removed before their decorators are
// replaced, and registered_ prevents a second registration. Without a world or an item database
// the collection starts with no currencies.
void ItemCollectionBase::Awake() {
    ItemWorld* world = ItemWorld::Current();
    UnsubscribeCurrencies();
    currencies_ = world && world->itemDatabase ? CurrencyDecoratorCollection(world->itemDatabase->currencies)
                                               : CurrencyDecoratorCollection();
    SubscribeCurrencies();
    if (world && !registered_) {
        world->RegisterCollection(this);
        registered_ = true;
    }
    FillUI();
}

void ItemCollectionBase::FillUI() {
    if (manuallyDefinedCollection) {
        IndexManuallyDefinedCollection();
        return;
    }
    // Drops the old slots together with their contents; no removal is announced for items they
    // showed.
    slots_.clear();
    // Read anew each time: a kind may work its size out as it goes.
    for (std::uint32_t i = 0; i < InitialCollectionSize(); ++i) {
        slots_.push_back(CreateSlot(i));
        slots_.back()->Repaint();
    }
    counterDirty = true;
}

// The collection and index are set before the slot is returned, so it knows its place before its
// first Repaint.
std::unique_ptr<ICollectionItem> ItemCollectionBase::CreateSlot(std::uint32_t index) {
    std::unique_ptr<ICollectionItem> slot = slotTemplate ? slotTemplate() : std::make_unique<CollectionSlot>();
    slot->itemCollection(this);
    slot->index(index);
    return slot;
}

// Only queues the slot. It gets its index when FillUI runs with manuallyDefinedCollection set.
void ItemCollectionBase::AddManualSlot(std::unique_ptr<ICollectionItem> slot) { manualSlots_.push_back(std::move(slot)); }

// Queued slots go behind those already present and all are numbered again. Clearing the queue lets
// a second call keep the existing slots and add nothing twice.
void ItemCollectionBase::IndexManuallyDefinedCollection() {
    for (auto& slot : manualSlots_) slots_.push_back(std::move(slot));
    manualSlots_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->itemCollection(this);
        slots_[i]->index(i);
        slots_[i]->Repaint();
    }
    counterDirty = true;
}

// The new slot takes over the item directly, without SetItem, so no OnSetItem is raised. The
// returned slot is the old one, which is not cleared here and may still show the item. A bad index
// throws before anything has changed.
std::unique_ptr<ICollectionItem> ItemCollectionBase::ReplaceSlot(std::uint32_t index,
                                                                std::unique_ptr<ICollectionItem> slot) {
    ICollectionItem& old = Item(index);
    InventoryItemBase* held = old.item();
    slot->index(index);
    slot->itemCollection(this);
    slot->item(held);
    std::swap(slots_[index], slot);
    return slot;
}

// Throws for an index outside the slots, so callers with an unchecked index must compare it with
// CollectionSize first.
ICollectionItem& ItemCollectionBase::Item(std::uint32_t index) const {
    if (index >= slots_.size())
        throw platform::ArgumentError("Slot " + std::to_string(index) + " is out of range of collection " +
                                      collectionName + " (" + std::to_string(slots_.size()) + " slots)");
    return *slots_[index];
}

// Catches values such as the -1 of FindFirstEmptySlot, which would otherwise turn into a huge
// unsigned index.
ICollectionItem& ItemCollectionBase::Item(std::int32_t index) const {
    if (index < 0) throw platform::ArgumentError("Slot " + std::to_string(index) + " is out of range of collection " + collectionName);
    return Item(static_cast<std::uint32_t>(index));
}

// A collection smaller than its column setting has one column per slot: 3 slots with a setting of
// 5 give 3 columns.
std::uint32_t ItemCollectionBase::ColsCount() const { return std::min(CollectionSize(), columnSetting); }

// Rounds up: 10 slots in 4 columns give (10 + 3) / 4 = 3 rows. With no columns the answer is 1,
// which also avoids a division by zero.
std::uint32_t ItemCollectionBase::RowsCount() const {
    const std::uint32_t cols = ColsCount();
    if (cols == 0) return 1;
    const std::uint32_t rows = (CollectionSize() + cols - 1) / cols;
    return rows < 2 ? 1 : rows;
}

inventory::LayoutGroupUI* ItemCollectionBase::LayoutGroup() const { return layout_.Get(); }

// Passing null drops the layout but keeps the last column count.
void ItemCollectionBase::LayoutGroup(inventory::LayoutGroupUI* layout) {
    layout_ = layout;
    if (layout) columnSetting = static_cast<std::uint32_t>(layout->columns());
}

// A collection without slots is empty whatever its currencies hold. Otherwise one item, or one
// currency above zero, is enough to make it not empty.
bool ItemCollectionBase::IsEmpty() const {
    if (slots_.empty()) return true;
    for (const auto& slot : slots_)
        if (slot->item()) return false;
    for (const auto& decorator : currencies_.Decorators())
        if (decorator->amount() > 0.0f) return false;
    return true;
}

// The amount is the total over all listed items, not a count for each. The snapshot is marked
// stale first, so a listener that asks about room gets fresh numbers. InventoryChangedSignal goes
// out only when OnAddedItem has a listener.
void ItemCollectionBase::NotifyItemAdded(const ItemList& items, std::uint32_t amount, bool cameFromCollection,
                                         const std::string& source, bool analyticsEvent) {
    counterDirty = true;
    if (OnAddedItem.Count() > 0) {
        OnAddedItem.Invoke(items, amount, cameFromCollection);
        if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus())
            world->EventBus()->Publish<InventoryChangedSignal>();
    }
    RepaintWindow();
    if (analyticsEvent) AnalyticItemReceived(items, amount, source);
}

void ItemCollectionBase::NotifyItemAdded(InventoryItemBase* item, std::uint32_t amount, bool cameFromCollection,
                                         const std::string& source, bool analyticsEvent) {
    NotifyItemAdded(ItemList{item}, amount, cameFromCollection, source, analyticsEvent);
}

void ItemCollectionBase::NotifyItemRemoved(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot,
                                           std::uint32_t amount, const std::string&) {
    counterDirty = true;
    OnRemovedItem.Invoke(item, itemID, slot, amount);
    RepaintWindow();
}

// A used-up stack leaves its slot before OnUsedItem is raised, and its removal is reported with an
// amount of 0 because the use has already consumed the units.
void ItemCollectionBase::NotifyItemUsed(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot,
                                        std::uint32_t amountUsed) {
    counterDirty = true;
    InventoryItemBase* inSlot = Item(slot).item();
    if (inSlot && inSlot->CurrentStackSize() == 0) {
        SetItem(slot, nullptr);
        NotifyItemRemoved(item, itemID, slot, 0, "");
    }
    OnUsedItem.Invoke(item, itemID, slot, amountUsed);
    // Looks again after the listeners have run, and by the item's own index, which may differ from
    // the slot passed in. The slot is emptied only if it still holds this item.
    if (item && item->CurrentStackSize() == 0 && item->ItemIndex < CollectionSize() &&
        Item(item->ItemIndex).item() == item)
        SetItem(item->ItemIndex, nullptr);
    if (amountUsed != 0) Item(slot).Repaint();
}

// The item must not be null. OnDroppedItem is raised while the slot still holds it, and its
// collection and index are reset only after the removal event, so listeners to either can still
// see where it was.
void ItemCollectionBase::NotifyItemDropped(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t amount,
                                           platform::Object* droppedObj) {
    counterDirty = true;
    const std::uint32_t slot = item->ItemIndex;
    // A reference slot does not own the item, so the drop is reported and the method leaves the
    // slot as it is.
    if (useReferences) {
        OnRemovedReference.Invoke(Item(slot).item(), slot);
        return;
    }
    OnDroppedItem.Invoke(item, slot, droppedObj);
    SetItem(slot, nullptr, true);
    NotifyItemRemoved(item, itemID, slot, amount, "");
    item->ItemCollection = nullptr;
    item->ItemIndex = 0;
}

void ItemCollectionBase::NotifyReferenceUsed(InventoryItemBase* actualItem, std::uint32_t itemID,
                                             std::uint32_t referenceSlot, std::uint32_t amountUsed) {
    OnUsedReference.Invoke(actualItem, itemID, referenceSlot, amountUsed);
}

void ItemCollectionBase::NotifyResized(std::uint32_t oldSize, std::uint32_t newSize) {
    counterDirty = true;
    RepaintWindow();
    OnResized.Invoke(oldSize, newSize);
}

void ItemCollectionBase::NotifySorted() {
    counterDirty = true;
    OnSorted.Invoke();
    RepaintWindow();
}

void ItemCollectionBase::NotifyCurrencyChanged(float before, CurrencyDecorator& decorator) {
    OnCurrencyChanged.Invoke(before, decorator);
}

// Both pointers are followed unchecked, so neither may be null. A swap inside one collection
// raises the event once; between two, each raises it with the same arguments.
void ItemCollectionBase::NotifySwapped(ItemCollectionBase* fromCollection, std::uint32_t fromSlot,
                                       ItemCollectionBase* toCollection, std::uint32_t toSlot) {
    counterDirty = true;
    fromCollection->OnSwappedItems.Invoke(fromCollection, fromSlot, toCollection, toSlot);
    fromCollection->RepaintWindow();
    if (toCollection != fromCollection) {
        // Both snapshots changed.
        toCollection->counterDirty = true;
        fromCollection->counterDirty = true;
        toCollection->OnSwappedItems.Invoke(fromCollection, fromSlot, toCollection, toSlot);
        toCollection->RepaintWindow();
    }
}

// Unlike the swap, this accepts a null target, and the event is raised on the source collection
// alone.
void ItemCollectionBase::NotifyUnstacked(std::uint32_t slot, ItemCollectionBase* toCollection, std::uint32_t toSlot,
                                         std::uint32_t amount) {
    counterDirty = true;
    if (toCollection) toCollection->counterDirty = true;
    OnUnstackedItem.Invoke(this, slot, toCollection, toSlot, amount);
    RepaintWindow();
    if (toCollection && toCollection != this) toCollection->RepaintWindow();
}

void ItemCollectionBase::NotifyMergedSlots(ItemCollectionBase* fromCollection, std::uint32_t fromSlot,
                                           ItemCollectionBase* toCollection, std::uint32_t toSlot) {
    counterDirty = true;
    OnMergedSlots.Invoke(fromCollection, fromSlot, toCollection, toSlot);
    fromCollection->RepaintWindow();
    if (toCollection != fromCollection) toCollection->RepaintWindow();
}

void ItemCollectionBase::NotifyAddedItemCollectionFull(InventoryItemBase*, bool) {
    TessaryLogger::LogWarning("NotifyAddedItemCollectionFull is Obsolete", this);
}

// Does nothing once the layout is gone, since the collection holds no claim on its lifetime.
void ItemCollectionBase::RepaintWindow() {
    if (inventory::LayoutGroupUI* layout = layout_.Get()) layout->SetDirty();
}

// Searches in slot order, so of several stacks with the same id the one in the lowest slot is
// returned.
InventoryItemBase* ItemCollectionBase::Find(std::uint32_t id) const {
    for (const auto& slot : slots_)
        if (InventoryItemBase* item = slot->item(); item && item->ID() == id) return item;
    return nullptr;
}

// Adds to the buffer without clearing it, so results of several calls can be gathered in one list.
ItemList& ItemCollectionBase::FindAll(std::uint32_t id, ItemList& buffer) const {
    for (const auto& slot : slots_)
        if (InventoryItemBase* item = slot->item(); item && item->ID() == id) buffer.push_back(item);
    return buffer;
}

ItemList ItemCollectionBase::FindAll(std::uint32_t id) const {
    ItemList list;
    list.reserve(slots_.size());
    FindAll(id, list);
    return list;
}

// Uses the same comparison as the stacking in AddItem, which is stricter or looser than an id
// match as the item's Equals decides.
InventoryItemBase* ItemCollectionBase::FindFirstLike(const InventoryItemBase& like) const {
    for (const auto& slot : slots_)
        if (InventoryItemBase* item = slot->item(); item && item->Equals(like, false)) return item;
    return nullptr;
}

ItemList ItemCollectionBase::FindAllLike(const InventoryItemBase& like) const {
    ItemList list;
    for (const auto& slot : slots_)
        if (InventoryItemBase* item = slot->item(); item && item->Equals(like, false)) list.push_back(item);
    return list;
}

// Sums in 64 bits and stops at the largest 32-bit value, so a huge total cannot wrap around to a
// small one.
std::uint32_t ItemCollectionBase::GetItemCount(std::uint32_t id) const {
    std::uint64_t count = 0;
    for (const InventoryItemBase* item : FindAll(id)) count += item->CurrentStackSize();
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
}

std::uint32_t ItemCollectionBase::GetItemCountLike(const InventoryItemBase& like) const {
    std::uint64_t count = 0;
    for (const InventoryItemBase* item : FindAllLike(like)) count += item->CurrentStackSize();
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
}

// The two answers have different sources: the snapshot, which can be stale under a rebuild lock,
// or the slots themselves when inItems is set.
std::uint32_t ItemCollectionBase::GetEmptySlotCount(bool inItems) {
    RebuildCounter(false);
    if (!inItems) return Counter.GetEmptySlotCount();
    return static_cast<std::uint32_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->item() == nullptr; }));
}

// The simulated removal uses up the snapshot, so it has to be rebuilt before the next question.
bool ItemCollectionBase::CanRemoveItems(const std::vector<ItemAmount>& rows) {
    RebuildCounter(false);
    const bool covered = Counter.SimulateRemove(rows);
    counterDirty = true;
    return covered;
}

// Finds only collections that the world has registered, which Awake does. If two share a name, the
// first in the world's list is returned.
ItemCollectionBase* ItemCollectionBase::FindByName(const std::string& name) {
    const ItemWorld* world = ItemWorld::Current();
    if (!world) return nullptr;
    for (ItemCollectionBase* collection : world->Collections())
        if (collection->collectionName == name) return collection;
    return nullptr;
}

// Takes the items out of their slots without destroying them. With fireEvents off, SetItem still
// raises OnSetItem for each emptied slot.
void ItemCollectionBase::Clear(bool fireEvents) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        InventoryItemBase* item = slots_[i]->item();
        if (!item) continue;
        SetItem(i, nullptr);
        if (fireEvents) NotifyItemRemoved(item, item->ID(), i, item->CurrentStackSize(), "");
        slots_[i]->Repaint();
    }
    counterDirty = true;
    // The handlers must come off before the decorators are replaced. New ones start from the item
    // database, and with events on each is reported once as a change from 0.
    UnsubscribeCurrencies();
    const ItemWorld* world = ItemWorld::Current();
    currencies_ = world && world->itemDatabase ? CurrencyDecoratorCollection(world->itemDatabase->currencies)
                                               : CurrencyDecoratorCollection();
    if (fireEvents)
        for (const auto& decorator : currencies_.Decorators()) OnCurrencyChanged.Invoke(0.0f, *decorator);
    SubscribeCurrencies();
}

// Under a lock the flag stays set, which is how callers such as CanAddItem know that they must
// read the real slots. Passing force rebuilds in spite of the lock.
void ItemCollectionBase::RebuildCounter(bool force) {
    if (force || (counterDirty && DisableCounterRebuildBlocks < 1)) {
        Counter.LoadFrom(std::vector<ItemCollectionPriority>{{this, 50}});
        counterDirty = false;
    }
}

void ItemCollectionBase::SubscribeCurrencies() {
    for (const auto& decorator : currencies_.Decorators())
        decorator->OnCurrencyChanged.Add({this, &ItemCollectionBase::NotifyCurrencyChanged});
}

// Has to name the same object and method as SubscribeCurrencies for the handlers to be found.
void ItemCollectionBase::UnsubscribeCurrencies() {
    for (const auto& decorator : currencies_.Decorators())
        decorator->OnCurrencyChanged.Remove({this, &ItemCollectionBase::NotifyCurrencyChanged});
}

bool ItemCollectionBase::CanSetItem(std::uint32_t slot, const InventoryItemBase* item) {
    RebuildCounter(false);
    // The test reads only the collection's grid and settings, never the tuples,
    // so it holds under a rebuild lock too.
    const ItemCollectionBaseAddCounter::CollectionPriority self{{}, 50, this};
    // A null base stands for emptying the slot, which goes through the same test.
    return Counter.CanSetItem(slot, item ? item->ItemBase() : nullptr, self);
}

// Changes nothing and returns false when the slot refuses. Emptying a slot leaves the old item's
// ItemCollection pointer to the caller; TakeItem and NotifyItemDropped reset it themselves. Added
// and removed events are also the caller's task.
bool ItemCollectionBase::SetItem(std::uint32_t slot, InventoryItemBase* item) {
    if (!CanSetItem(slot, item)) return false;
    ICollectionItem& view = Item(slot);
    view.itemCollection(this);
    view.item(item);
    if (item) item->ItemCollection = this;
    // Any change of a slot's content makes the snapshot stale.
    counterDirty = true;
    OnSetItem.Invoke(slot, item);
    return true;
}

// Repaints on request even when the slot refused the item.
bool ItemCollectionBase::SetItem(std::uint32_t slot, InventoryItemBase* item, bool repaint) {
    const bool result = SetItem(slot, item);
    if (repaint) Item(slot).Repaint();
    return result;
}

// Locks are counted, so they can be nested, and rebuilding resumes when the last one is released.
// The collections must not be null and must outlive the lock.
CollectionAvoidRebuildLock::CollectionAvoidRebuildLock(std::vector<ItemCollectionBase*> collections)
    : collections_(std::move(collections)) {
    for (ItemCollectionBase* collection : collections_) ++collection->DisableCounterRebuildBlocks;
}

// Rebuilds nothing itself; a snapshot that went stale is renewed at the next question. Clearing
// the list makes a second call harmless.
void CollectionAvoidRebuildLock::Dispose() {
    for (ItemCollectionBase* collection : collections_) --collection->DisableCounterRebuildBlocks;
    collections_.clear();
}

}  // namespace game
