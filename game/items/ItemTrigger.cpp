#include "game/items/ItemTrigger.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

bool ItemTrigger::CanUse(general::Player*) {
    InventoryManager* manager = InventoryManager::Current();
    const InventoryItemBase* held = item.Get();
    if (!held || !manager) return false;
    // Money is booked as its currency, not put in a slot.
    return held->TypeLogic() == ItemTypeLogic::Currency || manager->CanAddItem(*held);
}

bool ItemTrigger::Use(general::Player* player) {
    if (!CanUse(player)) return false;
    InventoryItemBase* held = item.Get();
    const std::string source = held->ItemCollection ? held->ItemCollection->collectionName : "";
    const bool taken = held->TypeLogic() == ItemTypeLogic::Currency
                           ? held->PickupItem(source)
                           : InventoryManager::Current()->AddItem(held, nullptr, source);
    if (!taken) return false;
    item = nullptr;
    platform::Destroy(GetGameObject());
    return true;
}

}  // namespace game
