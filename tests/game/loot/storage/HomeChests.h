#pragma once
// The home's storage chests count towards what the player holds at home (the
// start chest holds the starter items): a test that needs the player's bag
// alone to count empties them first.

#include <cstdint>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/items/InventoryItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HomeStorageBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace loottest {

inline void EmptyHomeChests() {
    for (game::HomeStorageBox* chest : platform::FindObjectsOfType<game::HomeStorageBox>(true))
        if (game::BoxTrigger* box = chest->Box()) box->DestroyItems();
}

// The start chest: the first drawn building piece of the home that holds a box.
inline game::BoxTrigger* StartChest() {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    if (!assistant) return nullptr;
    for (const auto& record : assistant->DrawnItems())
        if (platform::GameObject* object = record->buildingItemGO.Get())
            if (auto* box = object->GetComponentInChildren<game::BoxTrigger>(true)) return box;
    return nullptr;
}

inline std::uint32_t CountIn(const game::BoxTrigger& box, std::uint32_t itemId) {
    std::uint32_t count = 0;
    for (const auto& cell : box.Items())
        if (cell && cell->ID() == itemId) count += cell->CurrentStackSize();
    return count;
}

} // namespace loottest
