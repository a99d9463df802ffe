#include "game/loot/BoxTrigger.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"

namespace game {

BoxTrigger::~BoxTrigger() = default;

void BoxTrigger::Add(InventoryItemBase& item) { items_.emplace_back(&item); }

void BoxTrigger::Clear() {
    ItemWorld* world = ItemWorld::Current();
    for (const auto& item : items_)
        if (world && item) world->Destroy(item.Get());
    items_.clear();
}

} // namespace game
