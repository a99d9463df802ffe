#pragma once
// A small world for the crafting tests: a headless engine, a bound item world,
// a catalogue of a few items over hand-written rows, a bound inventory
// manager, and helpers to build a blueprint catalogue from rows.

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"

namespace craftingtest {

enum : std::uint32_t {
    kStone = 3,    // stack 50
    kPlanks = 5,   // stack 10
    kNails = 9,    // stack 50
    kAxe = 11,     // stack 1
    kGold = 20,    // a currency item
};

inline game::ItemConfig ItemRow(std::uint32_t id, std::string name, std::uint32_t stack,
                                game::ItemTypeLogic logic = game::ItemTypeLogic::Base) {
    game::ItemConfig row;
    row.ItemId = id;
    row.ItemName = std::move(name);
    row.MaxStackSize = stack;
    row.TypeLogic = logic;
    return row;
}

class CraftingFixture : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
protected:
    CraftingFixture() {
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{
            ItemRow(kStone, "Stone", 50), ItemRow(kPlanks, "Planks", 10), ItemRow(kNails, "Nails", 50),
            ItemRow(kAxe, "Axe", 1, game::ItemTypeLogic::Equipment)});
        controller.Initialize();
        manager.Bind();
    }
    ~CraftingFixture() override { manager.Unbind(); }

    // A catalogue over the rows, initialised as the game does it.
    game::BlueprintCatalog& MakeCatalog(std::vector<game::CraftingBlueprintConfig> blueprints,
                                        std::vector<game::CraftingBlueprintResultItemsConfig> results,
                                        std::vector<game::CraftingBlueprintRequiredItemsConfig> required = {},
                                        std::vector<game::CraftingCategoryConfig> categories = {}) {
        blueprintModel.InjectBalance(std::move(categories));
        blueprintModel.InjectBalance(std::move(blueprints));
        blueprintModel.InjectBalance(std::move(required));
        blueprintModel.InjectBalance(std::move(results));
        blueprintModel.Initialize();
        game::BlueprintCatalog& catalog = catalogObject.AddComponent<game::BlueprintCatalog>();
        catalog.SetModel(&blueprintModel);
        catalog.Initialize();
        return catalog;
    }

    static game::CraftingBlueprintConfig Blueprint(std::int32_t id) {
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.CraftingTimeDuration = 10.0f;
        return row;
    }

    static game::CraftingCategoryConfig Category(std::string id, std::string list) {
        game::CraftingCategoryConfig row;
        row.CategoryId = std::move(id);
        row.ListBlueprints = std::move(list);
        return row;
    }

    // "id x stack" per slot, "-" for an empty one.
    static std::vector<std::string> Slots(const game::ItemCollectionBase& collection) {
        std::vector<std::string> out;
        for (const auto& slot : collection.Items()) {
            const game::InventoryItemBase* item = slot->item();
            out.push_back(item ? std::to_string(item->ID()) + "x" + std::to_string(item->CurrentStackSize()) : "-");
        }
        return out;
    }

    game::InventoryManager manager;
    game::BlueprintModel blueprintModel;
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
};

} // namespace craftingtest
