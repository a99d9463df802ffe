#pragma once
// Where other parts of the game find the item database of the inventory
// settings (stat and currency definitions).

namespace game {

struct ItemDatabase;

namespace ItemDatabaseSettings {

// The bound item world's database; null without a world or a database.
const ItemDatabase* GetItemDatabase();

}  // namespace ItemDatabaseSettings
}  // namespace game
