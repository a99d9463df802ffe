#pragma once
// The inventory side of the player, a component on the player's object. For
// now it carries only the player's character stats, which become the item
// world's current player while its player is the current one.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ICharacterStats;

class InventoryPlayer : public platform::Behaviour {
    HF_TYPE_BODY(InventoryPlayer)
public:
    // Null while the player has no stats.
    ICharacterStats* characterStats = nullptr;
};
HF_TYPE(InventoryPlayer, "Tessary.Inventory.InventoryPlayer", HF_BASES(platform::Behaviour))

}  // namespace game
