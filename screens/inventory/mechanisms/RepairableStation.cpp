/*
 * Chooses what using a station does by one flag: a broken one hands itself to its RepairTrigger, a
 * working one opens its CraftingLayout. Awake settles the flag from scene content and the saved
 * preference before Start reads it, and Repaired clears it and passes the news on to the
 * preferences, the production and the event bus.
 */
#include "screens/inventory/mechanisms/RepairableStation.h"

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/statistics/StatisticManager.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/RepairTrigger.h"

namespace game::inventory {

platform::Sprite* RepairableStation::Icon() {
    // One icon for every station, loaded on first use.
    static platform::Sprite* icon = platform::Resources::Load<platform::Sprite>(kIconName);
    return icon;
}

void RepairableStation::Awake() {
    // Not tagged "Resource": the location's save takes such objects for
    // gathered resources and removes them.
    interactionType = InteractionKind::Interacting;
    // With startsBroken set, a stored 1 gives false and a missing key, read as 0, gives true. With
    // startsBroken off the preference is not read.
    broken_ = startsBroken && platform::PlayerPrefs::GetInt(RepairedKey(), 0) != 1;
}

void RepairableStation::Start() {
    InteractableObject::Start();
    if (!broken_)
        if (StatisticManager* statistics = StatisticManager::Current()) statistics->AddRepairedItem(uniqueName);
}

void RepairableStation::Interact() {
    InteractableObject::Interact();
    if (broken_) {
        // Passes itself as the repair target, whose Repaired() ends the broken state.
        if (RepairTrigger* repair = GetComponent<RepairTrigger>()) repair->Show(*this);
    } else if (CraftingLayout* station = GetComponent<CraftingLayout>()) {
        PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
        station->OnTriggerUsed(player ? &player->GetGameObject() : nullptr);
    }
    NotifyInteracted();
}

void RepairableStation::Repaired() {
    // A second call stops here, so production starts and the event goes out once per repair.
    if (!broken_) return;
    broken_ = false;
    platform::PlayerPrefs::SetInt(RepairedKey(), 1);
    platform::PlayerPrefs::Save();
    RepairTrigger* repair = GetComponent<RepairTrigger>();
    // Both components are needed: the layout runs the production, the trigger holds the blueprint
    // id.
    if (CraftingLayout* station = GetComponent<CraftingLayout>(); station && repair)
        station->StartOilRigProduction(repair->blueprintId);
    GameManager* manager = GameManager::Instance();
    if (framework::EventManager* bus = manager ? manager->Bus() : nullptr) bus->Publish(ItemRepairedEvent(uniqueName));
    platform::Log::Info("[RepairableStation] " + uniqueName + " repaired", this);
}

}  // namespace game::inventory
