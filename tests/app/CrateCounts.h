#pragma once
// What a trip's crate holds and what of it the bag holds, read from the
// running game: a crate by its unique name (none while it is being
// destroyed), its items by id, and the bag's count of each of those ids.

#include <cstdint>
#include <map>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace apptest {

using Counts = std::map<std::uint32_t, std::uint32_t>;

inline game::BoxTrigger* CrateNamed(const std::string& name) {
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        if (box->uniqueName == name && !box->GetGameObject().IsDestroyFlagged()) return box;
    return nullptr;
}

inline Counts Held(const game::BoxTrigger& box) {
    Counts counts;
    for (const auto& cell : box.Items())
        if (cell) counts[cell->ID()] += cell->CurrentStackSize();
    return counts;
}

inline Counts Bag(const Counts& ids) {
    Counts counts;
    if (const game::InventoryManager* inventory = game::InventoryManager::Current())
        for (const auto& [id, _] : ids) counts[id] = inventory->GetItemCount(id, false);
    return counts;
}

}  // namespace apptest
