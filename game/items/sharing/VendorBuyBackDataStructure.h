#pragma once
// The items a vendor bought from the player, for buying back: a list capped at
// MaxCount (the oldest item is destroyed when a new one passes the cap), its
// own or shared by every structure of the same T and category. A new
// structure starts a new, empty set of shared lists.
//
// T is an item object kind (InventoryItemBase); its objects live in the bound
// ItemWorld, which destroys them. Entries read as none once an item is
// destroyed elsewhere.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/items/ItemWorld.h"
#include "platform/runtime/WeakRef.h"

namespace game {

template <class T>
class VendorBuyBackDataStructure {
public:
    using List = std::vector<platform::WeakRef<T>>;

    VendorBuyBackDataStructure(std::size_t reserve, bool isShared, std::string category, std::int32_t maxCount) {
        own_.reserve(reserve);
        SharedLists() = {};
        SharedLists().reserve(reserve);
        isShared_ = isShared;
        SetCategory(std::move(category));
        maxCount_ = maxCount;
    }

    bool IsShared() const { return isShared_; }
    void SetIsShared(bool value) { isShared_ = value; }
    std::int32_t MaxCount() const { return maxCount_; }
    void SetMaxCount(std::int32_t value) { maxCount_ = value; }
    const std::string& Category() const { return category_; }
    void SetCategory(std::string value) {
        category_ = std::move(value);
        auto& lists = SharedLists();
        if (!lists.count(category_)) lists[category_].reserve(static_cast<std::size_t>(std::max(maxCount_, 0)));
    }

    void Add(T* item) {
        List& list = Active();
        list.emplace_back(item);
        if (static_cast<std::int64_t>(list.size()) > maxCount_) {
            Destroy(list.front().Get());
            list.erase(list.begin());
        }
    }

    // Lowers the stack of the entry at the item's slot index; an entry that
    // reaches 0 (or would go below it) is destroyed and removed. An index past
    // the list changes nothing.
    void Remove(const T& item, std::uint32_t amount) {
        List& list = Active();
        const std::size_t index = item.ItemIndex;
        if (index >= list.size()) return;
        T* entry = list[index].Get();
        if (entry && amount < entry->CurrentStackSize()) {
            entry->CurrentStackSize(entry->CurrentStackSize() - amount);
            return;
        }
        Destroy(entry);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::vector<T*> ToArray() {
        std::vector<T*> items;
        for (const auto& entry : Active()) items.push_back(entry.Get());
        return items;
    }

    std::int32_t GetCount(std::uint32_t itemID) {
        std::int64_t sum = 0;
        for (const auto& entry : Active())
            if (const T* item = entry.Get(); item && item->ID() == itemID) sum += item->CurrentStackSize();
        return static_cast<std::int32_t>(sum);
    }

private:
    static std::unordered_map<std::string, List>& SharedLists() {
        static std::unordered_map<std::string, List> lists;
        return lists;
    }
    // The shared list of the category (made again when a later structure
    // replaced the lists), or the own list.
    List& Active() { return isShared_ ? SharedLists()[category_] : own_; }
    static void Destroy(T* item) {
        if (ItemWorld* world = ItemWorld::Current(); world && item) world->Destroy(item);
    }

    List own_;
    bool isShared_ = false;
    std::string category_;
    std::int32_t maxCount_ = 0;
};

}  // namespace game
