#pragma once
// The shipped item catalogue as the game runs it, for benchmarks: balance
// tables from the content folder, the preferences in memory, the item world
// and controller, and the inventory manager, bound for the fixture's lifetime.

#include <filesystem>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/kinds/ItemKindTemplates.h"
#include "tests/SourcePaths.h"

namespace bench {

struct ShippedItems {
    ShippedItems()
        : tables(game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance")),
          prefsBinding(prefs),
          assets(tables.database),
          model(assets),
          controller(model) {
        world.Bind();
        world.itemDatabase = &tables.database;
        assets.equipmentTypes = tables.database.equipmentTypes;
        game::InstallItemKindTemplates(assets);
        model.InjectBalance(tables.items);
        model.InjectBalance(tables.stats);
        controller.Initialize();
        manager.Bind();
    }
    ShippedItems(const ShippedItems&) = delete;
    ShippedItems& operator=(const ShippedItems&) = delete;

    const game::ItemTables tables;
    game::PrefsTables prefs;
    game::PrefsStore::ScopedBinding prefsBinding;
    game::ItemWorld world;
    game::ItemAssets assets;
    game::ItemModel model;
    game::ItemController controller;
    game::InventoryManager manager;
};

} // namespace bench
