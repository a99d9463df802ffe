/*
 * Reads the database pointer from the current item world on each call, caching nothing.
 */
#include "game/items/catalogue/ItemDatabaseSettings.h"

#include "game/items/ItemWorld.h"

namespace game::ItemDatabaseSettings {

const ItemDatabase* GetItemDatabase() {
    const ItemWorld* world = ItemWorld::Current();
    return world ? world->itemDatabase : nullptr;
}

}  // namespace game::ItemDatabaseSettings
