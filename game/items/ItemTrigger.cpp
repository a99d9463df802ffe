/*
 * Carries an item lying in the world from its creation to its pick-up or removal. Start and CanUse
 * both go through Prepare, so a trigger that could not make its item at start tries again on the
 * next ask. Use relies on CanUse, hands the item to the currency or the inventory path, then
 * clears its reference and destroys the object. OnDestroy reads that same reference to tell
 * whether an unpicked item is left to remove.
 */
#include "game/items/ItemTrigger.h"

#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "framework/events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

void ItemTrigger::Start() { Prepare(); }

void ItemTrigger::OnDestroy() {
    // An item still lying here goes with its object, so the world keeps no item nobody can reach.
    if (InventoryItemBase* held = item.Get(); held && !held->ItemCollection)
        if (ItemWorld* world = ItemWorld::Current()) world->Destroy(held);
    general::TriggerBase::OnDestroy();
}

bool ItemTrigger::Prepare() {
    // Stops a template from making a second item while the first one exists.
    if (item.Get()) return true;
    if (HasTemplate()) {
        ItemController* controller = ItemController::Controller();
        // Before the catalogue and the item world are up there is nothing to make it from yet.
        if (!controller || !ItemWorld::Current()) return false;
        // Asked first because InstantiateItemView throws for an unknown id, while a wrong template
        // should only be logged.
        if (controller->TryGetItemConfig(itemPrefab.ItemId)) {
            InventoryItemBase& made = controller->InstantiateItemView(itemPrefab.ItemId);
            // A template amount of 0 still gives a stack of 1; an amount of 5 gives 5.
            made.CurrentStackSize(itemPrefab.Amount == 0 ? 1 : itemPrefab.Amount);
            item = &made;
            return true;
        }
        // Both messages share this flag, so repeated asks log once per trigger.
        if (!warned_) {
            warned_ = true;
            platform::Log::Error("[ItemTrigger] " + GetGameObject().Name() + ": the template names no item (id " +
                                     std::to_string(itemPrefab.ItemId) + "), so nothing lies here to pick up",
                                 this);
        }
        return false;
    }
    if (!warned_) {
        warned_ = true;
        platform::Log::Warning("[ItemTrigger] " + GetGameObject().Name() + " holds no item: nothing to pick up", this);
    }
    return false;
}

bool ItemTrigger::CanUse(general::Player*) {
    InventoryManager* manager = InventoryManager::Current();
    // Prepare comes first, so the item is made even while no inventory manager exists. Its true
    // result also guarantees the item read on the next line.
    if (!Prepare() || !manager) return false;
    const InventoryItemBase& held = *item.Get();
    // Money is booked as its currency, not put in a slot.
    return held.TypeLogic() == ItemTypeLogic::Currency || manager->CanAddItem(held);
}

void ItemTrigger::RefuseFull(const InventoryItemBase& held) const {
    ItemWorld* world = ItemWorld::Current();
    if (!world) return;
    std::string full;
    if (!platform::LocalizationManager::TryGetTranslation("Inventory_Popup/IsFull_Inventories", full)) full = "Inventory";
    world->langDatabase.collectionFull.Show({held.NameLocalize(), held.Description(), full});
    // Without an event bus the player still sees the notice; only the signal is left out.
    if (!world->EventBus()) return;
    InventoryFullSignal signal;
    signal.ItemName = held.ItemName();
    signal.Source = "Use";
    world->EventBus()->Publish(signal);
}

bool ItemTrigger::Use(general::Player* player) {
    if (!CanUse(player)) {
        // The full-inventory notice needs both an item and a manager. Without either, the use is
        // refused with no notice.
        if (const InventoryItemBase* held = item.Get(); held && InventoryManager::Current()) RefuseFull(*held);
        return false;
    }
    InventoryItemBase* held = item.Get();
    // Read before the hand-over, which can change the item's collection. An item in no collection
    // gives an empty source.
    const std::string source = held->ItemCollection ? held->ItemCollection->collectionName : "";
    const bool taken = held->TypeLogic() == ItemTypeLogic::Currency
                           ? held->PickupItem(source)
                           : InventoryManager::Current()->AddItem(held, nullptr, source);
    // After a failed hand-over the item and its object stay, so the player can try again.
    if (!taken) return false;
    NotifyTriggerUsed(player);
    // Must come before the object is destroyed: OnDestroy would otherwise remove a taken item that
    // has no collection from the world.
    item = nullptr;
    // A picked-up item leaves nothing lying, whether it was made from a template or dropped.
    platform::Destroy(GetGameObject());
    return true;
}

}  // namespace game
