#include "game/actors/mechanisms/InventoryFuelReceiver.h"

#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"

namespace game {

bool InventoryFuelReceiver::CanReceive(std::uint32_t itemId) {
    if (inventory_.CanAddItem(ItemAmount(itemId, 1))) return true;
    if (onFull_) onFull_(itemId);
    return false;
}

void InventoryFuelReceiver::Receive(std::uint32_t itemId, const std::string& source) {
    inventory_.AddItem(itemId, source, 1);
}

}  // namespace game
