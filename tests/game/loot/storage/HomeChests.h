#pragma once
// The home's storage chests count towards what the player holds at home (the
// start chest holds the starter items): a test that needs the player's bag
// alone to count empties them first.

#include "game/loot/BoxTrigger.h"
#include "game/loot/HomeStorageBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace loottest {

inline void EmptyHomeChests() {
    for (game::HomeStorageBox* chest : platform::FindObjectsOfType<game::HomeStorageBox>(true))
        if (game::BoxTrigger* box = chest->Box()) box->DestroyItems();
}

} // namespace loottest
