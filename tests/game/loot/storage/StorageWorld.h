#pragma once
// The shipped items on an engine with a game core and a game manager, and
// home chests as the building prefab has them: a loot box with its storage.

#include <string>
#include <utility>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace loottest {

class StorageWorld : public itemstest::ShippedItemsOn<gametest::CoreWorld> {
protected:
    // The chests go before the item world that owns the items in their cells.
    ~StorageWorld() override {
        for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
            platform::DestroyImmediate(box->GetGameObject());
    }

    struct Cell {
        std::uint32_t index;
        std::uint32_t id;
        std::uint32_t stack;
        std::int32_t wear = 0;
    };

    // A chest of `cells` cells named `name`, its storage bound to that name.
    game::BoxTrigger& Chest(const std::string& name, std::size_t cells = 25, const std::vector<Cell>& items = {}) {
        auto& go = platform::GameObject::Create(name);
        auto& box = go.AddComponent<game::BoxTrigger>();
        box.uniqueName = name;
        go.AddComponent<game::ContainerStorage>();
        Fill(box, cells, items);
        return box;
    }

    void Fill(game::BoxTrigger& box, std::size_t cells, const std::vector<Cell>& items) {
        game::ItemCells filled(cells);
        for (const Cell& cell : items) filled[cell.index] = &Make(cell.id, cell.stack, cell.wear);
        box.SetItems(std::move(filled));
    }

    static game::ContainerStorage& StorageOf(game::BoxTrigger& box) {
        return *box.GetGameObject().GetComponent<game::ContainerStorage>();
    }

    // (id, stack) of every cell, (-1, 0) for an empty one.
    static std::vector<std::pair<std::int64_t, std::uint32_t>> Cells(const game::BoxTrigger& box) {
        std::vector<std::pair<std::int64_t, std::uint32_t>> out;
        for (const auto& cell : box.Items()) {
            const game::InventoryItemBase* item = cell.Get();
            out.emplace_back(item ? std::int64_t{item->ID()} : -1, item ? item->CurrentStackSize() : 0);
        }
        return out;
    }
};

} // namespace loottest
