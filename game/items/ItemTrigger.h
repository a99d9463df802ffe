#pragma once
// An item lying in the world: the trigger on its object holds the item, and
// using it with a player adds the item to the inventory (money is booked as
// its currency) and removes the object. An item the inventory cannot take stays where it lies.

#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/TriggerBase.h"

namespace game {

class InventoryItemBase;
namespace general {
class Player;
}

class ItemTrigger : public general::TriggerBase {
    HF_TYPE_BODY(ItemTrigger)
public:
    // The item to pick up; reads none once the item world destroyed it.
    platform::WeakRef<InventoryItemBase> item;

    using general::TriggerBase::Use;
    // Whether the inventory can take the item, wherever the player stands.
    bool CanUse(general::Player* player) override;
    // True when the item went into the inventory.
    bool Use(general::Player* player) override;
};
HF_TYPE(ItemTrigger, "Tessary.Inventory.ItemTrigger", HF_BASES(general::TriggerBase), .module = "Game")

}  // namespace game
