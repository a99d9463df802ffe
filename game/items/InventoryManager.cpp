/*
 * Spreads pickups, removals, counts and spending over the registered loot and bank collections.
 * Questions of space run on counter_, a snapshot of the loot collections in which adds and
 * removals are simulated, so it has to be reloaded before it describes the real contents again.
 * Adding an item takes its collection from that snapshot, while finding, counting and removing
 * walk the lists in the order of registration. A currency kept by the current IPlayerBalance
 * bypasses the collections. Collections are held by plain pointer, so each must be removed, or
 * dropped by LevelLoaded, before a later walk could reach a destroyed one.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/IPlayerBalance.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

InventoryManager* gCurrent = nullptr;

// One row per item, with the stack as it is, even above the maximum; null entries are dropped, so
// the rows may be fewer than the items.
std::vector<ItemAmount> RowsOf(const std::vector<InventoryItemBase*>& items) {
    std::vector<ItemAmount> rows;
    rows.reserve(items.size());
    for (const InventoryItemBase* item : items)
        if (item) rows.emplace_back(item->ID(), item->CurrentStackSize());
    return rows;
}

}  // namespace

InventoryManager::~InventoryManager() {
    // Clears the pointer only when it refers to this manager, so destroying one that was never
    // bound does not unbind another.
    if (gCurrent == this) gCurrent = nullptr;
}

InventoryManager* InventoryManager::Current() { return gCurrent; }

void InventoryManager::Bind() {
    // Binding the same manager again is harmless, but replacing another one needs its Unbind
    // first.
    if (gCurrent && gCurrent != this) throw platform::InvalidOperationError("Another inventory manager is bound");
    gCurrent = this;
}

void InventoryManager::Unbind() {
    if (gCurrent == this) gCurrent = nullptr;
}

void InventoryManager::AddLootCollection(ItemCollectionBase& collection, std::int32_t priority) {
    for (ItemCollectionPriority& pair : lootCollections_)
        if (pair.collection == &collection) {
            // The entry keeps its place in the list, so a new priority does not change the order
            // in which finding and removing visit the collections.
            pair.priority = priority;  // counted once, whoever registers it again
            return;
        }
    lootCollections_.push_back({&collection, priority});
}

void InventoryManager::RemoveLootCollection(const ItemCollectionBase& collection) {
    std::erase_if(lootCollections_, [&](const ItemCollectionPriority& pair) { return pair.collection == &collection; });
}

bool InventoryManager::IsLootCollection(const ItemCollectionBase& collection) const {
    return std::any_of(lootCollections_.begin(), lootCollections_.end(),
                       [&](const ItemCollectionPriority& pair) { return pair.collection == &collection; });
}

void InventoryManager::AddBankCollection(ItemCollectionBase& collection) {
    if (std::find(bankCollections_.begin(), bankCollections_.end(), &collection) == bankCollections_.end())
        bankCollections_.push_back(&collection);
}

void InventoryManager::RemoveBankCollection(const ItemCollectionBase& collection) {
    const auto found = std::find(bankCollections_.begin(), bankCollections_.end(), &collection);
    if (found != bankCollections_.end()) bankCollections_.erase(found);
}

std::vector<ItemCollectionBase*>& InventoryManager::GetLootToCollections(std::vector<ItemCollectionBase*>& buffer) const {
    // Appends without clearing the buffer. TakeItem relies on this to put the loot collections
    // after the banks.
    for (const ItemCollectionPriority& pair : lootCollections_) buffer.push_back(pair.collection);
    return buffer;
}

void InventoryManager::ReloadCounter() { counter_.LoadFrom(lootCollections_); }

const ItemCollectionPriority* InventoryManager::GetBestLootCollection(const InventoryItemBase& item, bool rebuildCounter) {
    // Passing false works on the last snapshot, which does not show items moved since it was
    // loaded.
    if (rebuildCounter) ReloadCounter();
    const IItemBase* definition = item.ItemBase();
    if (!definition) return nullptr;
    const auto* best = counter_.FindBestCollection(*definition, item.CurrentStackSize());
    if (!best) return nullptr;
    // The counter answers with its own entry, so the match is looked up in the manager's list. The
    // returned pointer lies inside that vector and becomes invalid once a loot collection is added
    // or removed.
    for (const ItemCollectionPriority& pair : lootCollections_)
        if (pair.collection == best->collectionRef) return &pair;
    return nullptr;
}

void InventoryManager::ShowFullNotice(const InventoryItemBase& item, const std::string& fallback) const {
    std::string full;
    // The caller's text is used only when the translation is missing.
    if (!platform::LocalizationManager::TryGetTranslation("Inventory_Popup/IsFull_Inventories", full)) full = fallback;
    if (ItemWorld* world = ItemWorld::Current())
        world->langDatabase.collectionFull.Show({item.NameLocalize(), item.Description(), full});
}

bool InventoryManager::AddItem(InventoryItemBase* item, ItemList* storedItems, const std::string& source) {
    if (!item || !item->ItemBase()) return false;
    ItemWorld* world = ItemWorld::Current();
    // Currency items never take a slot here: the stack size becomes the amount, so a stack of 25
    // books 25.0. On success the item is due for destruction, so callers must not hold on to the
    // pointer.
    if (item->TypeLogic() == ItemTypeLogic::Currency) {
        const CurrencyDefinition* currency = item->Currency();
        // Booking comes first, so a coin that cannot be booked stays in its slot untouched.
        if (!currency || !AddCurrency(currency->ID, static_cast<float>(item->CurrentStackSize()))) return false;
        // A coin still in a slot leaves it before it goes, so no slot keeps a destroyed object.
        if (ItemCollectionBase* from = item->ItemCollection;
            from && item->ItemIndex < from->CollectionSize() && from->Item(item->ItemIndex).item() == item)
            from->RemoveItem(*item);
        if (world) world->DestroyLater(item);
        return true;
    }
    const ItemCollectionPriority* best = GetBestLootCollection(*item, true);
    // A failed pickup is told three ways: a notice to the player, the condition that the inventory
    // is full, and a signal naming the item and the source of the pickup.
    if (!best) {
        ShowFullNotice(*item, "Inventories is full");
        if (world && world->EventBus()) {
            world->EventBus()->Publish(InventoryFullCondition(true));
            InventoryFullSignal signal;
            signal.ItemName = item->ItemName();
            signal.Source = source;
            world->EventBus()->Publish(signal);
        }
        return false;
    }
    // The collection splits a stack above the limit itself, and its fit check
    // matches the snapshot that chose it.
    return best->collection->AddItem(item, storedItems, true, true, true, source, true);
}

bool InventoryManager::AddItem(std::uint32_t itemId, const std::string& source, std::uint32_t count) {
    ItemController* controller = ItemController::Controller();
    if (!controller || count == 0) return false;
    // Checked before the item is made, so an unknown id leaves nothing to clean up.
    if (!controller->TryGetItemConfig(itemId)) {
        platform::Log::Error("No item with id " + std::to_string(itemId) + " to add");
        return false;
    }
    InventoryItemBase& item = controller->InstantiateItemView(itemId);
    item.CurrentStackSize(count);
    if (AddItem(&item, nullptr, source)) return true;
    // The item was made here and nothing accepted it, so it is destroyed at once; otherwise the
    // world would keep an item that lies nowhere.
    if (ItemWorld* world = ItemWorld::Current()) world->Destroy(&item);
    return false;
}

bool InventoryManager::AddItem(const ItemAmount& row, const std::string& source) {
    return AddItem(row.ItemId(), source, row.Amount());
}

bool InventoryManager::AddItems(const std::vector<InventoryItemBase*>& items, ItemList* storedItems,
                                const std::string& source) {
    // Checks the batch as a whole, since two items may each fit alone but not together. If it does
    // not fit, nothing is added.
    if (!CanAddItems(items, true)) return false;
    ItemList shared;
    ItemList& stored = storedItems ? *storedItems : shared;
    bool all = true;
    // The call stands left of &&, so one failure does not stop the remaining items. A null entry
    // is ignored by the check above but makes the result false here.
    for (InventoryItemBase* item : items) all = AddItem(item, &stored, source) && all;
    return all;
}

bool InventoryManager::AddItemAndRemove(InventoryItemBase* item, ItemList* storedItems, bool repaint,
                                        const std::string& source) {
    if (!item) return false;
    if (lootCollections_.empty()) platform::Log::Info("Can't add Item, no collectionso attached to this player");
    if (const ItemCollectionPriority* best = GetBestLootCollection(*item, true))
        return best->collection->AddItemAndRemove(item, storedItems, repaint, source);
    ShowFullNotice(*item, "Inventories");
    return false;
}

bool InventoryManager::CanAddItemsAfterRemoving(const std::vector<ItemAmount>& itemsToAdd,
                                                const std::vector<ItemAmount>& itemsToRemoveFirst) {
    ReloadCounter();
    // The removal is simulated first so that the space it frees counts for the adds, which lets a
    // full inventory still swap items. Rows that cannot be removed fail the check.
    if (!itemsToRemoveFirst.empty() && !counter_.SimulateRemove(itemsToRemoveFirst)) return false;
    return counter_.SimulateAdd(itemsToAdd).empty();
}

bool InventoryManager::AddItemsAfterRemoving(const std::vector<ItemAmount>& itemsToAdd,
                                             const std::vector<ItemAmount>& itemsToRemoveFirst) {
    ItemController* controller = ItemController::Controller();
    if (!controller || !CanAddItemsAfterRemoving(itemsToAdd, itemsToRemoveFirst)) return false;
    // Banks are excluded because the check above looked only at the loot collections. The removals
    // must come before the adds, which may need the freed slots.
    for (const ItemAmount& row : itemsToRemoveFirst) RemoveItem(row.ItemId(), row.Amount(), false);
    bool all = true;
    for (const ItemAmount& row : itemsToAdd) all = AddItem(row, "") && all;
    return all;
}

bool InventoryManager::CanAddItem(const IItemBase& definition, std::uint32_t amount) {
    return CanAddItem(ItemAmount(definition.ID(), amount));
}

// Goes through the batch check, so asking about a single item also publishes the full or not-full
// condition.
bool InventoryManager::CanAddItem(const ItemAmount& row) { return CanAddItems(std::vector<ItemAmount>{row}, true); }

bool InventoryManager::CanAddItem(const InventoryItemBase& item) {
    return CanAddItem(ItemAmount(item.ID(), item.CurrentStackSize()));
}

bool InventoryManager::CanAddItems(const std::vector<ItemAmount>& rows, bool rebuildCounter) {
    // Without a rebuild the snapshot is reused as it stands, unless it holds no collections yet.
    if (rebuildCounter || counter_.Collections().empty()) ReloadCounter();
    const bool fits = counter_.SimulateAdd(rows).empty();
    // The snapshot now holds the simulated adds: the next check starts afresh.
    ReloadCounter();
    // Every check tells whether the inventory is full, so the views follow both ways.
    if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus())
        world->EventBus()->Publish(InventoryFullCondition(!fits));
    return fits;
}

bool InventoryManager::CanAddItems(const std::vector<InventoryItemBase*>& items, bool rebuildCounter) {
    return CanAddItems(RowsOf(items), rebuildCounter);
}

bool InventoryManager::HasItems(const std::vector<ItemAmount>& rows) {
    // Reloaded first because an earlier simulation may have changed the snapshot. Only loot
    // collections are in it, so items in a bank do not count.
    ReloadCounter();
    return counter_.SimulateRemove(rows);
}

// Reads the real slots, not the snapshot, and looks for room for at least one unit: an empty slot
// or an unfilled stack of the same ID is enough. It does not promise that the whole stack fits.
bool InventoryManager::HasRoomForItem(const InventoryItemBase& item) const {
    for (const ItemCollectionPriority& pair : lootCollections_)
        for (const auto& slot : pair.collection->Items()) {
            const InventoryItemBase* held = slot->item();
            if (!held) return true;
            if (held->ID() == item.ID() && held->CurrentStackSize() < held->MaxStackSize()) return true;
        }
    return false;
}

std::uint32_t InventoryManager::GetItemCount(std::uint32_t itemId, bool checkBank) const {
    std::uint64_t count = 0;
    for (const ItemCollectionPriority& pair : lootCollections_) count += pair.collection->GetItemCount(itemId);
    if (checkBank)
        for (const ItemCollectionBase* bank : bankCollections_) count += bank->GetItemCount(itemId);
    // Summed in 64 bits and then capped: two collections of 3,000,000,000 units give 4,294,967,295
    // instead of wrapping round to a small number.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
}

std::int32_t InventoryManager::GetItemCount(std::uint32_t itemId) const {
    // Capped again at 2,147,483,647, since a larger count would turn negative in the signed
    // result.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(GetItemCount(itemId, false), INT32_MAX));
}

InventoryItemBase* InventoryManager::Find(std::uint32_t itemId, bool checkBank) const {
    // Loot collections are searched before banks, the reverse of TakeItem and RemoveItem, which
    // draw on the banks first.
    for (const ItemCollectionPriority& pair : lootCollections_)
        if (InventoryItemBase* item = pair.collection->Find(itemId)) return item;
    if (checkBank)
        for (const ItemCollectionBase* bank : bankCollections_)
            if (InventoryItemBase* item = bank->Find(itemId)) return item;
    return nullptr;
}

ItemList InventoryManager::FindAll(std::uint32_t itemId, bool checkBank) const {
    ItemList list;
    list.reserve(8);
    for (const ItemCollectionPriority& pair : lootCollections_) pair.collection->FindAll(itemId, list);
    if (checkBank)
        for (const ItemCollectionBase* bank : bankCollections_) bank->FindAll(itemId, list);
    return list;
}

InventoryItemBase* InventoryManager::FindInLootCollections(std::uint32_t itemId) const { return Find(itemId, false); }

ItemList InventoryManager::GetAllLootItems() const {
    ItemList list;
    for (const ItemCollectionPriority& pair : lootCollections_)
        for (const auto& slot : pair.collection->Items())
            if (slot->item()) list.push_back(slot->item());
    return list;
}

// Gathers units from several collections into one object. For 10 units, a first collection that
// gives 4 supplies the object, and the next one gives up 6 units that are added to its stack. The
// result is null when no collection holds the item, and its stack can be below the amount asked,
// so callers should compare the two.
InventoryItemBase* InventoryManager::TakeItem(std::uint32_t itemId, std::uint32_t amount, bool checkBank) {
    std::vector<ItemCollectionBase*> order;
    if (checkBank) order = bankCollections_;
    GetLootToCollections(order);
    InventoryItemBase* taken = nullptr;
    std::uint32_t remaining = amount;
    for (ItemCollectionBase* collection : order) {
        if (remaining == 0) break;
        if (!taken) {
            taken = collection->TakeItem(itemId, remaining);
            // Bounded by the remaining amount, so the unsigned subtraction cannot wrap.
            if (taken) remaining -= std::min(remaining, taken->CurrentStackSize());
        } else {
            const std::uint32_t removed = collection->RemoveItem(itemId, remaining);
            // The units leave that collection and join the taken object.
            taken->CurrentStackSize(taken->CurrentStackSize() + removed);
            remaining -= removed;
        }
    }
    return taken;
}

std::uint32_t InventoryManager::RemoveItem(std::uint32_t itemId, std::uint32_t amount, bool checkBank) {
    std::uint32_t remaining = amount;
    if (checkBank)
        for (ItemCollectionBase* bank : bankCollections_) {
            if (remaining == 0) break;
            // Relies on a collection never reporting more than it was asked for; a larger number
            // would wrap the unsigned remainder.
            remaining -= bank->RemoveItem(itemId, remaining);
        }
    for (const ItemCollectionPriority& pair : lootCollections_) {
        if (remaining == 0) break;
        remaining -= pair.collection->RemoveItem(itemId, remaining);
    }
    // The number actually removed: asking for 10 when only 7 are held returns 7, and those 7 are
    // gone.
    return amount - remaining;
}

void InventoryManager::ClearLootCollections() {
    ItemWorld* world = ItemWorld::Current();
    for (const ItemCollectionPriority& pair : lootCollections_) {
        ItemCollectionBase& collection = *pair.collection;
        for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i) {
            InventoryItemBase* item = collection.Item(i).item();
            if (!item) continue;
            // The slot is emptied before listeners are told, so they see it already free. The item
            // is destroyed only later, so it can still be read during the notification.
            collection.SetItem(i, nullptr);
            collection.NotifyItemRemoved(item, item->ID(), i, item->CurrentStackSize(), "");
            collection.Item(i).Repaint();
            item->ItemCollection = nullptr;
            if (world) world->DestroyLater(item);
        }
    }
}

float InventoryManager::GetCurrencyCount(std::uint32_t currencyID, bool checkBank) const {
    const CurrencyDefinition* kept = nullptr;
    // A kept currency has only this one balance, so checkBank makes no difference to it.
    if (IPlayerBalance* balance = IPlayerBalance::Keeping(currencyID, kept)) return balance->Amount(*kept);
    float total = 0.0f;
    for (const ItemCollectionPriority& pair : lootCollections_) total += pair.collection->GetCurrencyCount(currencyID, false);
    if (checkBank)
        for (const ItemCollectionBase* bank : bankCollections_) total += bank->GetCurrencyCount(currencyID, false);
    return total;
}

float InventoryManager::GetLootCurrencyCount(std::uint32_t currencyID, bool allowConversions) const {
    const CurrencyDefinition* kept = nullptr;
    if (IPlayerBalance* balance = IPlayerBalance::Keeping(currencyID, kept)) return balance->Amount(*kept);
    float total = 0.0f;
    // Collections that may not hold currencies are skipped, and conversions count only when asked
    // for; GetCurrencyCount does neither.
    for (const ItemCollectionPriority& pair : lootCollections_)
        if (pair.collection->canHoldCurrencies) total += pair.collection->GetCurrencyCount(currencyID, allowConversions);
    return total;
}

float InventoryManager::GetBankCurrencyCount(std::uint32_t currencyID, bool allowConversions) const {
    const CurrencyDefinition* kept = nullptr;
    if (IPlayerBalance::Keeping(currencyID, kept)) return 0.0f;  // the player's balance counts once, as loot
    float total = 0.0f;
    for (const ItemCollectionBase* bank : bankCollections_)
        if (bank->canHoldCurrencies) total += bank->GetCurrencyCount(currencyID, allowConversions);
    return total;
}

bool InventoryManager::CanRemoveCurrency(std::uint32_t currencyID, float amount, bool allowCurrencyConversion,
                                         bool checkBank) const {
    // Nothing to pay can always be paid, even when the currency is unknown.
    if (amount <= 0.0f) return true;
    float held = GetLootCurrencyCount(currencyID, allowCurrencyConversion);
    if (checkBank) held += GetBankCurrencyCount(currencyID, allowCurrencyConversion);
    return amount <= held;
}

bool InventoryManager::CanAddCurrency(std::uint32_t currencyID, float amount) const {
    const CurrencyDefinition* kept = nullptr;
    if (IPlayerBalance* balance = IPlayerBalance::Keeping(currencyID, kept)) return amount <= balance->Room(*kept);
    float room = 0.0f;
    bool any = false;
    // Only collections that know the currency count. The flag any separates "no collection takes
    // it" from "no room left", so an amount of 0 is also refused when nothing could hold it.
    for (const ItemCollectionPriority& pair : lootCollections_)
        if (pair.collection->canHoldCurrencies && pair.collection->GetCurrency(currencyID)) {
            room += pair.collection->GetAddableCurrencyAmount(currencyID);
            any = true;
        }
    return any && amount <= room;
}

bool InventoryManager::AddCurrency(std::uint32_t currencyID, float amount) {
    // The total room is checked before anything is booked, because the loop below spreads the
    // amount and does not undo earlier parts.
    if (amount < 0.0f || !CanAddCurrency(currencyID, amount)) return false;
    const CurrencyDefinition* kept = nullptr;
    if (IPlayerBalance* balance = IPlayerBalance::Keeping(currencyID, kept)) return balance->Add(*kept, amount);
    for (const ItemCollectionPriority& pair : lootCollections_) {
        ItemCollectionBase& collection = *pair.collection;
        if (!collection.canHoldCurrencies) continue;
        const float room = collection.GetAddableCurrencyAmount(currencyID);
        // An amount of 150 with rooms of 100 and 80 fills the first collection with 100, and the
        // remaining 50 then fit into the second.
        if (amount <= room) return collection.AddCurrency(currencyID, amount);
        if (room > 0.0f && collection.AddCurrency(currencyID, room)) amount -= room;
    }
    return false;
}

bool InventoryManager::RemoveCurrency(std::uint32_t currencyID, float amount) {
    // Checks the loot collections with conversions allowed and without banks, the same terms on
    // which the loop below takes the money.
    if (!CanRemoveCurrency(currencyID, amount, true, false)) return false;
    // A zero or negative amount succeeds without touching a balance, so this method cannot be used
    // to add money.
    if (amount <= 0.0f) return true;
    const CurrencyDefinition* kept = nullptr;
    if (IPlayerBalance* balance = IPlayerBalance::Keeping(currencyID, kept)) return balance->Remove(*kept, amount);
    for (const ItemCollectionPriority& pair : lootCollections_) {
        ItemCollectionBase& collection = *pair.collection;
        if (!collection.canHoldCurrencies) continue;
        const float held = collection.GetCurrencyCount(currencyID, true);
        // Spending 30 with 20 held in the first collection and 50 in the second takes all 20, then
        // 10. The amount held includes converted currencies, so conversion has to be allowed in
        // the removal too.
        if (amount <= held) return collection.RemoveCurrency(currencyID, amount, true);
        if (held > 0.0f && collection.RemoveCurrency(currencyID, held, true)) amount -= held;
    }
    return false;
}

void InventoryManager::LevelLoaded() {
    const ItemWorld* world = ItemWorld::Current();
    // Compares addresses only and never reads through the pointer, since the collection may
    // already be destroyed. Without a world none counts as alive and the lists are emptied.
    auto alive = [world](const ItemCollectionBase* collection) {
        if (!world) return false;
        const auto& live = world->Collections();
        return std::find(live.begin(), live.end(), collection) != live.end();
    };
    std::erase_if(lootCollections_, [&](const ItemCollectionPriority& pair) { return !alive(pair.collection); });
    std::erase_if(bankCollections_, [&](const ItemCollectionBase* bank) { return !alive(bank); });
    std::erase_if(equipmentCollections_, [&](const ItemCollectionPriority& pair) { return !alive(pair.collection); });
    // Has to follow the pruning, because loading the snapshot from a list with destroyed
    // collections would read freed memory. Listeners are told last, when lists and snapshot agree.
    ReloadCounter();
    if (world && world->EventBus()) world->EventBus()->Publish<InventoryChangedSignal>();
}

// Stores 0 as soon as one loot slot is empty, otherwise 1. Unfilled stacks do not count as space,
// so this can differ from the condition that CanAddItems publishes.
void InventoryManager::WriteInventoryFull() const {
    bool anyEmpty = false;
    for (const ItemCollectionPriority& pair : lootCollections_) {
        for (const auto& slot : pair.collection->Items())
            if (!slot->item()) { anyEmpty = true; break; }
        if (anyEmpty) break;
    }
    // Without loaded preference tables nothing is written, and any stored value stays as it was.
    if (PrefsStore::Tables()) PrefsStore::SetInt(kIsInventoryFullKey, anyEmpty ? 0 : 1);
}

}  // namespace game
