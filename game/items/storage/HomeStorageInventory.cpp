/*
 * Lets the player's inventory and the storage boxes of the home location act as one stock of
 * items. Each registered box has a Record of its last counts, and each item id has a Contents that
 * points to the records holding it, with a cached total. RefreshBox is the path by which a box's
 * changes reach these caches, so a box must be refreshed after its items change. Counting, taking
 * and removing use the player's items first and turn to the boxes for the shortfall, and only
 * while the home location is the active scene.
 */
#include "game/items/storage/HomeStorageInventory.h"

#include <algorithm>

#include "game/core/SceneNames.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace game::inventory {

// What one registered box held at its last refresh.
struct HomeStorageInventory::Record {
    explicit Record(IHomeStorageBox& owner) : box(&owner) {}
    IHomeStorageBox* box;
    StorageCounts counts;
    // Working space for Recount, empty between calls.
    StorageCounts scratch;

    std::uint32_t CountOf(std::uint32_t id) const {
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second.Count;
    }

    // Recounts the box; the ids whose count changed go to `changed`.
    void Recount(std::vector<std::uint32_t>& changed) {
        // With counts {5:3, 7:1} and a box now holding {5:4, 9:2}, the first loop drops and
        // reports 7, and the second updates 5, adds 9 and reports both. Ids with an unchanged
        // count are not reported, so their cached totals survive.
        scratch.clear();
        box->CountItems(scratch);
        for (auto it = counts.begin(); it != counts.end();) {
            if (!scratch.count(it->first)) {
                changed.push_back(it->first);
                // Erasing invalidates the iterator, so the loop goes on from the one erase
                // returns.
                it = counts.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [id, count] : scratch) {
            auto found = counts.find(id);
            if (found == counts.end() || found->second.Count != count.Count) {
                counts[id] = count;
                changed.push_back(id);
            }
        }
        scratch.clear();
    }
};

// The boxes holding one item id and their cached total.
struct HomeStorageInventory::Contents {
    explicit Contents(std::uint32_t id) : itemId(id) {}
    std::uint32_t itemId;
    // Points into records owned by boxes_; a record must leave this list before it is destroyed.
    std::vector<Record*> records;
    std::vector<Record*> scratch;
    // Empty means stale. While it is set, records is also sorted, because Total sorts before it
    // fills this.
    std::optional<std::uint64_t> total;

    void UpdateBox(Record& record) {
        // Reset even when the box stays in the list, because its count has changed and with it the
        // sum and the order.
        total.reset();
        const auto found = std::find(records.begin(), records.end(), &record);
        if (record.CountOf(itemId) == 0) {
            if (found != records.end()) records.erase(found);
        } else if (found == records.end()) {
            records.push_back(&record);
        }
    }

    void RemoveBox(const Record& record) {
        const auto found = std::find(records.begin(), records.end(), &record);
        if (found == records.end()) return;
        records.erase(found);
        total.reset();
    }

    void Sort() {
        // Puts the smallest holding first: counts 8, 2, 5 become 2, 5, 8. Boxes with equal counts
        // keep their order.
        std::stable_sort(records.begin(), records.end(),
                         [id = itemId](const Record* a, const Record* b) { return a->CountOf(id) < b->CountOf(id); });
    }

    // Up to `amount` as one object: the first box's take, grown by what the next boxes give up.
    InventoryItemBase* TakeItem(std::uint32_t amount) {
        if (amount == 0) return nullptr;
        // The loop walks a copy because a box that refreshes itself while giving up items changes
        // records through UpdateBox.
        scratch = records;
        InventoryItemBase* item = nullptr;
        std::uint32_t remaining = amount;
        for (Record* record : scratch) {
            if (remaining == 0) break;
            if (!item) {
                item = record->box->TakeItem(itemId, remaining);
                // For an amount of 10, a first stack of 4 leaves 6 to find. The min keeps the
                // subtraction from wrapping if the box hands over more than was asked.
                if (item) remaining = amount - std::min(amount, item->CurrentStackSize());
            } else {
                // RemoveItem returns what it could not remove. If 6 are wanted and 1 is left over,
                // the item grows by 5 and the next box is asked for 1.
                const std::uint32_t left = record->box->RemoveItem(itemId, remaining);
                item->CurrentStackSize(item->CurrentStackSize() + (remaining - left));
                remaining = left;
            }
        }
        scratch.clear();
        return item;
    }

    // The amount removed.
    std::uint32_t Remove(std::uint32_t amount) {
        if (amount == 0) return 0;
        scratch = records;
        std::uint32_t remaining = amount;
        for (Record* record : scratch) {
            if (remaining == 0) break;
            remaining = record->box->RemoveItem(itemId, remaining);
        }
        scratch.clear();
        return amount - remaining;
    }
};

IHomeStorageBox::~IHomeStorageBox() {
    // Id 0 marks a box that is not registered, so there is nothing to undo.
    if (Id == 0) return;
    // The derived part of the box is already destroyed here, so unregistering may use only its
    // address and Id.
    if (HomeStorageInventory* storage = HomeStorageInventory::Existing()) storage->UnregisterBox(this);
}

HomeStorageInventory::HomeStorageInventory() = default;
HomeStorageInventory::~HomeStorageInventory() { Reset(); }

HomeStorageInventory* HomeStorageInventory::Existing() {
    // A box may be destroyed when no engine exists any more; callers must handle null.
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<HomeStorageInventory>() : nullptr;
}

void HomeStorageInventory::OnCreated() {
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect([this](platform::Scene scene, platform::LoadSceneMode) {
        const std::string& name = scene.name;
        // Boxes are counted afresh after each scene load, except for intermediate scenes and the
        // main menu.
        if (!SceneNames::IsIntermediateScene(name) && !SceneNames::IsMainMenu(name)) Rebuild();
    });
}

void HomeStorageInventory::OnReleaseResource() {
    // The handler captures this, so it must be gone before the object is; disconnecting first also
    // stops a late scene load from rebuilding.
    sceneLoaded_.Disconnect();
    Reset();
}

bool HomeStorageInventory::IsHomeLocationActive() const {
    return SceneNames::IsHomeLocation(platform::SceneManager::GetActiveScene());
}

HomeStorageInventory::Contents* HomeStorageInventory::ContentsOf(std::uint32_t itemId) {
    const auto found = contents_.find(itemId);
    return found == contents_.end() ? nullptr : found->second.get();
}

std::uint32_t HomeStorageInventory::Total(Contents& contents) {
    // Sorting and summing wait until someone asks, so many refreshes in a row cost one pass.
    if (!contents.total) {
        contents.Sort();
        std::uint64_t sum = 0;
        for (const Record* record : contents.records) sum += record->CountOf(contents.itemId);
        contents.total = sum;
    }
    // The sum is kept in 64 bits and capped on return: two boxes of 3,000,000,000 each report
    // 4,294,967,295 instead of a wrapped number.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(*contents.total, UINT32_MAX));
}

std::uint32_t HomeStorageInventory::GetStorageCount(std::uint32_t itemId) {
    if (!IsHomeLocationActive()) return 0;
    Contents* contents = ContentsOf(itemId);
    return contents ? Total(*contents) : 0;
}

std::uint32_t HomeStorageInventory::GetItemCount(std::uint32_t itemId) {
    const InventoryManager* manager = InventoryManager::Current();
    const std::int32_t own = manager ? manager->GetItemCount(itemId) : 0;
    // The manager's count is signed; without the max, -1 would turn into 4,294,967,295.
    const auto player = static_cast<std::uint32_t>(std::max(own, 0));
    const std::uint64_t sum = static_cast<std::uint64_t>(player) + GetStorageCount(itemId);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, UINT32_MAX));
}

bool HomeStorageInventory::HasItems(std::uint32_t itemId, std::uint32_t amount, bool scanBank) {
    InventoryManager* manager = InventoryManager::Current();
    const std::uint32_t player = manager ? manager->GetItemCount(itemId, scanBank) : 0;
    if (player < amount) {
        if (!IsHomeLocationActive()) return false;
        Contents* contents = ContentsOf(itemId);
        // With 4 on the player and 10 wanted, the boxes must hold at least 6. The subtraction
        // cannot wrap, since player is below amount here.
        return contents && Total(*contents) >= amount - player;
    }
    // Without a manager player is 0, so only an amount of 0 gets this far.
    if (!manager) return amount == 0;
    // Reused so that the check allocates nothing per call.
    static thread_local std::vector<ItemAmount> rows;
    rows.clear();
    rows.emplace_back(itemId, amount);
    const bool held = manager->HasItems(rows);
    rows.clear();
    return held;
}

std::uint32_t HomeStorageInventory::GetMaxStackSize(std::uint32_t itemId) const {
    ItemController* controller = ItemController::Controller();
    const IItemBase* definition = controller ? controller->TryGetItemConfig(itemId) : nullptr;
    // 0 stands for an item without a known definition; TakeFromStorage then applies no stack
    // limit.
    return definition ? definition->MaxStackSize() : 0;
}

InventoryItemBase* HomeStorageInventory::TakeItem(std::uint32_t itemId, std::uint32_t amount, bool scanBank) {
    InventoryManager* manager = InventoryManager::Current();
    if (IsHomeLocationActive()) {
        const std::uint32_t player = manager ? manager->GetItemCount(itemId, scanBank) : 0;
        if (player < amount) {
            if (player == 0) return TakeFromStorage(itemId, amount);
            InventoryItemBase* item = manager->TakeItem(itemId, player, scanBank);
            if (!item) return TakeFromStorage(itemId, amount);
            // The boxes give up what is missing, but never more than one stack holds.
            const std::uint32_t max = std::max(item->MaxStackSize(), item->CurrentStackSize());
            // For amount 50, a stack of 12 and a limit of 20, this is min(38, 8) = 8, so the
            // caller gets a full stack of 20 and not the 50 it asked for.
            const std::uint32_t wanted = std::min(amount - item->CurrentStackSize(), max - item->CurrentStackSize());
            item->CurrentStackSize(item->CurrentStackSize() + RemoveFromStorage(itemId, wanted));
            return item;
        }
    }
    return manager ? manager->TakeItem(itemId, amount, scanBank) : nullptr;
}

std::uint32_t HomeStorageInventory::RemoveItem(std::uint32_t itemId, std::uint32_t amount, bool scanBank) {
    InventoryManager* manager = InventoryManager::Current();
    const std::uint32_t player = manager ? manager->GetItemCount(itemId, scanBank) : 0;
    if (IsHomeLocationActive() && player < amount) {
        const std::uint32_t removed = manager ? manager->RemoveItem(itemId, player, scanBank) : 0;
        // Returns the part that could not be removed: of 10 wanted, 4 from the player and 5 from
        // the boxes leave 1.
        return amount - removed - RemoveFromStorage(itemId, amount - removed);
    }
    const std::uint32_t removed = manager ? manager->RemoveItem(itemId, amount, scanBank) : 0;
    return amount - removed;
}

InventoryItemBase* HomeStorageInventory::TakeFromStorage(std::uint32_t itemId, std::uint32_t amount) {
    Contents* contents = ContentsOf(itemId);
    if (!contents) return nullptr;
    const std::uint32_t max = GetMaxStackSize(itemId);
    return contents->TakeItem(max > 0 ? std::min(amount, max) : amount);
}

std::uint32_t HomeStorageInventory::RemoveFromStorage(std::uint32_t itemId, std::uint32_t amount) {
    Contents* contents = ContentsOf(itemId);
    return contents ? contents->Remove(amount) : 0;
}

void HomeStorageInventory::RegisterBox(IHomeStorageBox* box) {
    if (!box || box->Id != 0) return;
    const std::int64_t id = nextId_ + 1;
    box->Id = id;
    // After INT64_MAX the remainder is 0 and numbering starts again at 1, so the addition above
    // cannot overflow and 0 stays free as the mark of an unregistered box.
    nextId_ = id % INT64_MAX;
    boxes_[id] = std::make_unique<Record>(*box);
    // Needs the Id and the record set above, since RefreshBox finds the box through them.
    RefreshBox(box);
}

void HomeStorageInventory::RefreshBox(IHomeStorageBox* box) {
    if (!box) return;
    const auto found = boxes_.find(box->Id);
    // The address must match as well as the Id, so a box carrying another's Id cannot alter that
    // box's record.
    if (found == boxes_.end() || found->second->box != box) return;
    Record& record = *found->second;
    // This list is a member reused by every refresh, so counting a box must not lead back into
    // RefreshBox.
    changedIds_.clear();
    record.Recount(changedIds_);
    for (const std::uint32_t id : changedIds_) {
        // The index operator creates an empty entry for an id seen for the first time, which the
        // next line fills.
        std::unique_ptr<Contents>& contents = contents_[id];
        if (!contents) contents = std::make_unique<Contents>(id);
        contents->UpdateBox(record);
    }
    changedIds_.clear();
}

void HomeStorageInventory::UnregisterBox(IHomeStorageBox* box) {
    if (!box) return;
    const auto found = boxes_.find(box->Id);
    if (found == boxes_.end() || found->second->box != box) return;
    // Each Contents holds plain pointers to the record, so they have to go before the erase frees
    // it.
    for (auto& [id, contents] : contents_) contents->RemoveBox(*found->second);
    boxes_.erase(found);
    box->Id = 0;
}

std::vector<IHomeStorageBox*> HomeStorageInventory::BoxesHolding(std::uint32_t itemId) {
    std::vector<IHomeStorageBox*> held;
    if (Contents* contents = ContentsOf(itemId)) {
        // Called for its side effect: if the cache is stale it sorts the records, so the boxes
        // come out with the smallest holding first.
        Total(*contents);
        for (const Record* record : contents->records) held.push_back(record->box);
    }
    return held;
}

void HomeStorageInventory::Reset() {
    // With Id back at 0 the boxes can register again, and their destructors do not look for a
    // record that is gone.
    for (auto& [id, record] : boxes_) record->box->Id = 0;
    boxes_.clear();
    contents_.clear();
}

void HomeStorageInventory::Rebuild() {
    std::vector<IHomeStorageBox*> live;
    // The addresses are saved first because Reset empties boxes_. Each box then gets a new Id and
    // a full recount.
    for (auto& [id, record] : boxes_) live.push_back(record->box);
    Reset();
    for (IHomeStorageBox* box : live) RegisterBox(box);
}

}  // namespace game::inventory
