#pragma once
// An item lying in the world: the trigger on its object holds the item, and
// using it with a player adds the item to the inventory (money is booked as
// its currency) and removes the object. An item the inventory cannot take
// stays where it lies, and each refused use shows the full-inventory notice
// and publishes one InventoryFullSignal.
//
// A trigger placed in a scene names its item by a template (item id and
// stack): the item is made from the catalogue when it is first needed (at
// start, or at the first ask once the catalogue is up). A dropped item's
// trigger is given its item. Whichever way, a pick-up leaves no object
// behind, and an object that goes takes its unpicked item with it.
//
// Scene fields: "itemPrefab" ({"ItemId", "Amount"}; id 0: no template).

#include "game/items/collections/ItemAmountRow.h"
#include "platform/codec/Record.h"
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
    // The template the item is made from; an id of 0 means none.
    ItemAmountRow itemPrefab;
    // The item to pick up; reads none once the item world destroyed it.
    platform::WeakRef<InventoryItemBase> item;

    bool HasTemplate() const { return itemPrefab.ItemId != 0; }

    using general::TriggerBase::Use;
    // Whether the inventory can take the item, wherever the player stands.
    // A trigger without its item answers false and logs once.
    bool CanUse(general::Player* player) override;
    // True when the item went into the inventory.
    bool Use(general::Player* player) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // With a template and no item yet, makes the item; false when there is none.
    bool Prepare();
    void RefuseFull(const InventoryItemBase& held) const;

    bool warned_ = false;
};
HF_TYPE(ItemTrigger, "Tessary.Inventory.ItemTrigger", HF_BASES(general::TriggerBase), .module = "Game")
HF_RECORD_DERIVED(ItemTrigger, general::TriggerBase, itemPrefab)

}  // namespace game
