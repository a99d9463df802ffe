#pragma once
// A headless engine with its own preferences and the item layer over the
// shipped item tables (content/balance): a bound item world with the game's
// sorter and the shipped texts, the catalogue with the game's item kinds, and
// helpers to make items and collections. Verbose inventory lines are written,
// so tests can read them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/collections/BasicCollectionSorter.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/kinds/ItemKindTemplates.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameWorld.h"
#include "tests/SourcePaths.h"

namespace itemstest {

// Shipped item ids.
enum : std::uint32_t {
    kShippedKnife = 1,
    kShippedBeans = 5,      // consumable, Food, stack 10
    kShippedGrilledMeat = 10,  // consumable, CookedFood, stack 10
    kShippedStew = 11,      // consumable, CookedFood, stack 5
    kShippedBandage = 16,
    kShippedWood = 21,      // plain, Resources, stack 50
    kShippedKeycard = 37,
    kShippedJacket = 420,   // equippable, Clothes
};

// On an engine with preferences (PrefsWorld) or with a framework core too (CoreWorld).
template <class World>
class ShippedItemsOn : public World {
protected:
    ShippedItemsOn() : tables(game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance")) {
        database = tables.database;
        // The engine's own table takes the shipped texts.
        if (platform::LocalizationDatabase* bound = platform::LocalizationDatabase::Current()) {
            *bound = platform::LocalizationDatabase::LoadFile(std::filesystem::path(HF_CONTENT_DIR) / "localization/table.json");
            bound->ChooseStartingLanguage();
        }
        world.Bind();
        world.itemDatabase = &database;
        world.logLevel = 0;
        world.collectionSorter = std::make_shared<game::BasicCollectionSorter>();
        assets.equipmentTypes = database.equipmentTypes;
        game::InstallItemKindTemplates(assets);
        model.InjectBalance(tables.items);
        model.InjectBalance(tables.stats);
        model.InjectBalance(tables.pouches);
        model.InjectBalance(tables.rarities);
        controller.Initialize();
    }

    game::InventoryItemBase& Make(std::uint32_t id, std::uint32_t stack, std::int32_t wear = 0) {
        game::InventoryItemBase& item = controller.InstantiateItemView(id);
        item.CurrentStackSize(stack);
        item.CurrentDurability = wear;
        return item;
    }

    std::unique_ptr<game::ItemCollectionBase> MakeCollection(std::uint32_t slots, std::string name = "Bag") {
        auto collection = std::make_unique<game::ItemCollectionBase>();
        collection->collectionName = std::move(name);
        collection->InitialCollectionSize(slots);
        collection->Awake();
        return collection;
    }

    game::InventoryItemBase& Put(game::ItemCollectionBase& collection, std::uint32_t slot, std::uint32_t id,
                                 std::uint32_t stack, std::int32_t wear = 0) {
        game::InventoryItemBase& item = Make(id, stack, wear);
        EXPECT_TRUE(collection.SetItem(slot, &item));
        return item;
    }

    game::ItemTables tables;
    game::ItemDatabase database;
    game::ItemWorld world;
    game::ItemAssets assets{database};
    game::ItemModel model{assets};
    game::ItemController controller{model};
};

using ShippedItemsFixture = ShippedItemsOn<gametest::PrefsWorld>;

}  // namespace itemstest
