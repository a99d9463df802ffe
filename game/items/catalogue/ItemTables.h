#pragma once
// Loads the item tables of a content pack's balance folder and checks them, so
// that a content mistake is seen at load and not in play. Every problem is
// logged naming the table, the row and the field; rows keep what the catalogue
// makes of them (two rows of one id stay, and the catalogue refuses that id;
// an unknown TypeLogic uses the base template).
//
// Tables: game.ItemConfig.json, game.StatConfig.json, game.PouchItemConfigs.json,
// game.ItemRarityConfig.json (rows), and game.StatDefinition.json,
// game.CurrencyDefinition.json and, when present, game.EquipmentType.json (the
// item database they refer to). An item whose
// RarityId names no rarity row is a warning: its RarityConfig reads null.
// An empty RarityId names no rarity.

#include <filesystem>
#include <string>
#include <vector>

#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/catalogue/ItemRows.h"

namespace framework {
class BalanceTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

struct ItemTableProblem {
    bool isError = true;
    std::string table;
    std::string message;
};

struct ItemTables {
    std::vector<ItemConfig> items;
    std::vector<StatConfig> stats;
    std::vector<PouchItemConfigs> pouches;
    std::vector<ItemRarityConfig> rarities;
    ItemDatabase database;
    std::vector<ItemTableProblem> problems;

    std::size_t ErrorCount() const;

    // Reads and checks the six tables of `balanceFolder`. A missing or unreadable
    // table is an error problem and leaves that list empty.
    static ItemTables Load(const std::filesystem::path& balanceFolder);
    // Checks rows already read (the balance injection's), appending to problems and logging them.
    void Check();
};

// Adds the item tables' row types (items, stats, pouches, rarities and the item
// database's stat and currency definitions) to the balance layer's registry.
void RegisterItemBalanceTypes(framework::BalanceTypes& types);

// Registers the item layer's named types (rows, the item model, its events)
// for look-ups by name.
void RegisterItemTypes(platform::TypeRegistry& registry);
// Lets scenes make the item layer's components (InventoryRoot, PlayerCollection).
void RegisterItemComponents();

// The equipment type names items may equip to.
const std::vector<std::string>& KnownEquipmentTypes();

}  // namespace game
