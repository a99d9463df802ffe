/*
 * Works in two passes over the box: first the absent ids are collected, then they are added, so
 * the additions do not affect the search.
 */
#include "game/loot/fillers/ContainerRequiredItems.h"

#include "game/items/InventoryItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"

namespace game {

void ContainerRequiredItems::Start() {
    BoxTrigger* box = GetComponent<BoxTrigger>();
    if (!box) return;
    missing_.clear();
    for (std::int32_t id : requiredItemIds) {
        bool held = false;
        for (const auto& cell : box->Items()) {
            const InventoryItemBase* item = cell.Get();
            // Widened to 64 bits so that item id 4294967295 does not match a listed -1.
            held = held || (item && static_cast<std::int64_t>(item->ID()) == id);
        }
        if (!held && id >= 0) missing_.push_back(id);
    }
    for (std::int32_t id : missing_) box->AddItem(static_cast<std::uint32_t>(id));
}

}  // namespace game
