/*
 * Builds a working item world in memory: the constructor fills a small database, points the world
 * at it, feeds item and stat rows to the model and starts the controller last, once there are rows
 * to work on. The world holds raw pointers to the database and bus in the same object, so a
 * Catalogue must stay where it was built and outlive whatever uses its world.
 */
#pragma once
// A small item catalogue for the fuzz targets that restore items: the item
// world bound, with its item model and controller over three rows.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"

namespace fuzz {

// Ids 1 (a stack of 20), 2 (a knife with durability) and 3 (gold); currency 1.
struct Catalogue {
    Catalogue() {
        world.Bind();
        game::StatDefinition durability;
        durability.ID = 1;
        durability.StatName = "Durability";
        durability.Category = "Item";
        durability.ShowInUI = true;
        durability.MaxValue = 100;
        database.statDefinitions = {durability};
        game::CurrencyDefinition gold;
        gold.ID = 1;
        gold.Name = "Gold";
        gold.singleName = "gold";
        gold.pluralName = "gold";
        database.currencies = {gold};
        world.itemDatabase = &database;
        // Points into the list filled above, so that assignment has to come first; replacing or
        // growing the list later could leave this pointer dangling.
        world.durabilityStat = &database.statDefinitions[0];
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{
            Row(1, "wood", 20, game::ItemTypeLogic::Base, game::ItemNameCategory::Resources),
            Row(2, "knife", 1, game::ItemTypeLogic::Equipment, game::ItemNameCategory::Weapons),
            Row(3, "gold", 9999, game::ItemTypeLogic::Currency, game::ItemNameCategory::Money),
        });
        // Ties item 2, the knife, to stat 1, Durability; the text "100" matches that stat's
        // MaxValue.
        model.InjectBalance(std::vector<game::StatConfig>{{2, 1, "100", game::StatDecoratorActionEffect::Add}});
        controller.Initialize();
    }

    static game::ItemConfig Row(std::uint32_t id, std::string name, std::uint32_t stack, game::ItemTypeLogic logic,
                                game::ItemNameCategory category) {
        game::ItemConfig row;
        row.ItemId = id;
        row.ItemName = std::move(name);
        row.MaxStackSize = stack;
        row.TypeLogic = logic;
        row.ItemNameCategory = category;
        // Matches the currency's Name, capital included, not its singleName "gold".
        if (logic == game::ItemTypeLogic::Currency) row.ItemCurrency = "Gold";
        return row;
    }

    game::ItemWorld world;
    framework::EventManager bus;
    game::ItemDatabase database;
    // Declaration order matters from here: assets is built from database, model from assets and
    // controller from model, so each must stay below the one it takes.
    game::ItemAssets assets{database};
    game::ItemModel model{assets};
    game::ItemController controller{model};
};

}  // namespace fuzz
