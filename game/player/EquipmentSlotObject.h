#pragma once
// Ties one of the player's equipment slots to the scene object that shows
// what is worn there. Created empty and filled by its owner.

#include "game/items/equipment/EquipmentSlotKind.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct EquipmentSlotObject {
    EquipmentSlotKind slot = EquipmentSlotKind::Head;
    platform::WeakRef<platform::GameObject> Value;
};

} // namespace game
