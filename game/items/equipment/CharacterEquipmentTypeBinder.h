#pragma once
// One attachment point of a character's body: the equipment slot it serves,
// the body node a worn item's copy goes under (or replaces), the skeleton's
// root bone for skinned items, and what it shows now. The shown copy and item
// are held weakly: a destroyed copy or item reads as none.

#include <string>

#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct CharacterEquipmentTypeBinder {
    // The SlotName of the equippable slot this binder serves.
    std::string equippableSlot;
    platform::WeakRef<platform::Transform> equipTransform;
    platform::WeakRef<platform::Transform> rootBone;
    // Runtime state, never saved.
    platform::WeakRef<platform::GameObject> currentItem;
    platform::WeakRef<EquippableInventoryItem> inventoryItem;
};
HF_RECORD(CharacterEquipmentTypeBinder, equippableSlot, equipTransform, rootBone)

}  // namespace game
