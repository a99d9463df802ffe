/*
 * Sorts by building new item objects instead of moving the given ones, which are only read. The
 * objects are grouped by id, each group's total is cut into new stacks, and these are ordered by
 * keys computed once. A failure on the way destroys the new objects and gives nullopt, so the
 * caller still has its given list whole; an empty input gives an empty list, not nullopt.
 */
#include "game/items/collections/BasicCollectionSorter.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <tuple>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/TessaryLogger.h"
#include "game/items/kinds/ItemKindName.h"
#include "platform/runtime/Errors.h"

namespace game {
namespace {

// The objects of one id. A group is made only when its first object is at hand, so given is never
// empty and front() is valid.
struct Group {
    std::uint32_t id = 0;
    ItemList given;
};

// A fresh object of the same id: from the catalogue when there is one, else
// as a copy of the given object's kind and definition.
InventoryItemBase& MakeLike(const InventoryItemBase& like) {
    if (ItemController* catalogue = ItemController::Controller()) return catalogue->InstantiateItemView(like.ID());
    ItemWorld* world = ItemWorld::Current();
    if (!world) throw platform::InvalidOperationError("No item world to make sorted stacks in");
    return world->Adopt(like.Clone());
}

}  // namespace

// The short "A" sorts ahead of longer kind names, even those that begin with A.
std::string BasicCollectionSorter::KindKey(const InventoryItemBase& item) {
    std::string kind = ItemKindName(item);
    return kind == "EquippableInventoryItem" ? "A" : kind;
}

std::optional<ItemList> BasicCollectionSorter::Sort(const ItemList& items) const {
    std::vector<Group> groups;
    for (InventoryItemBase* item : items) {
        if (!item) continue;
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.id == item->ID(); });
        if (found == groups.end()) {
            groups.push_back({item->ID(), {}});
            found = std::prev(groups.end());
        }
        found->given.push_back(item);
    }
    ItemList made;
    try {
        for (const Group& group : groups) {
            // Added up in 64 bits, so the addition itself does not wrap at the 32-bit limit.
            std::uint64_t sum = 0;
            for (const InventoryItemBase* item : group.given) sum += item->CurrentStackSize();
            std::uint32_t total = static_cast<std::uint32_t>(sum);
            // A maximum of 0 would never end the cut; such a row holds one a stack.
            const std::uint32_t max = std::max<std::uint32_t>(group.given.front()->MaxStackSize(), 1);
            // A sorted copy, lowest CurrentDurability first; the stable sort keeps the given order
            // among equals.
            ItemList byWear = group.given;
            std::stable_sort(byWear.begin(), byWear.end(), [](const InventoryItemBase* a, const InventoryItemBase* b) {
                return a->CurrentDurability < b->CurrentDurability;
            });
            std::size_t lender = 0;
            // Each given object lends its wear once. Stacks of 5, 7 and 4 with a maximum of 10
            // become 10 and 6, which take the two lowest durabilities, and the third is dropped. A
            // single given stack of 25 becomes 10, 10 and 5, and only the first borrows; the
            // others keep the values they were made with.
            auto cut = [&](std::uint32_t stack) {
                InventoryItemBase& fresh = MakeLike(*group.given.front());
                // Listed before its size is set, so that the catch block also destroys it if a
                // later step throws.
                made.push_back(&fresh);
                fresh.CurrentStackSize(stack);
                if (lender < byWear.size()) {
                    fresh.CurrentDurability = byWear[lender]->CurrentDurability;
                    fresh.CurrentRepair = byWear[lender]->CurrentRepair;
                    ++lender;
                }
            };
            // Strictly greater, so an exact multiple ends on a full stack: 20 with a maximum of 10
            // is cut once here and once below. A total of 0 makes no stack.
            while (total > max) {
                cut(max);
                total -= max;
            }
            if (total != 0) cut(total);
        }
        struct Keyed {
            std::string kind;
            std::int32_t category;
            std::string name;
            std::uint32_t stack;
            InventoryItemBase* item;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(made.size());
        for (InventoryItemBase* item : made)
            keyed.push_back({KindKey(*item), static_cast<std::int32_t>(item->ItemNameCategory()), item->NameLocalize(),
                             item->CurrentStackSize(), item});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            // The stacks are swapped between the two sides, which puts the larger first while the
            // other keys ascend.
            return std::tie(a.kind, a.category, a.name, b.stack) < std::tie(b.kind, b.category, b.name, a.stack);
        });
        ItemList result;
        result.reserve(keyed.size());
        for (const Keyed& k : keyed) result.push_back(k.item);
        return result;
    } catch (const std::exception& error) {
        TessaryLogger::LogWarning(std::string("Sorting failed: ") + error.what());
        if (ItemWorld* world = ItemWorld::Current())
            for (InventoryItemBase* item : made) world->Destroy(item);
        return std::nullopt;
    }
}

}  // namespace game
