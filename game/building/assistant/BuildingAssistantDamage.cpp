// Damage and ruins, the clearing of ruins with salvage, and assembly of a
// finished mechanism into its completed form.
#include <algorithm>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/assistant/BuildingAssistantSends.h"
#include "game/building/camera/CameraController.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/IAssembledTransport.h"
#include "game/core/events/GameEvents.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

// A required item comes back whole when the draw of 0..99 reaches this.
constexpr std::int32_t kSalvageDraw = 75;
constexpr float kAssembledHintDelay = 0.5f;

} // namespace

// Lowers the durability, stores it, and only at 0 or below turns to the drawn object. Of the
// controller's two destroyed forms the effect comes first and the remains second; the object is
// removed when neither is there. Nothing stops the durability at zero: an item at 30 hit for 40 is
// kept at -10, which counts as destroyed just as 0 does.
void BuildingAssistant::DamageBuildingItem(BuildingItem& buildingItem, float damage) {
    buildingItem.Durability -= damage;
    // Saved before the test below, so that a hit the item survives is stored as well.
    Save();
    if (buildingItem.Durability > 0.0f) return;
    BuildingItemObject* record = FindRecord(buildingItem);
    platform::GameObject* object = record ? record->buildingItemGO.Get() : nullptr;
    auto* controller = object ? object->GetComponentInChildren<BuildingController>(true) : nullptr;
    // An item with no record, no live object or no controller ends here: its lowered durability is
    // already saved, but nothing changes on screen and nothing is logged.
    if (!controller) return;
    // The intact model goes first, so that it does not stand inside the effect or the remains
    // shown next.
    if (platform::GameObject* model = controller->ModelObject.Get()) model->SetActive(false);
    // With both forms set only the effect is switched on; DestroyedModel is then left as it was.
    if (platform::GameObject* effect = controller->DestroyEffectObject.Get()) {
        effect->SetActive(true);
        if (auto* animator = effect->GetComponent<platform::Animator>()) animator->SetTrigger("destroy");
    } else if (platform::GameObject* remains = controller->DestroyedModel.Get()) {
        remains->SetActive(true);
    } else {
        RemoveBuildingItem(record);
    }
    platform::Log::Info("Building: " + buildingItem.Key() + " is destroyed", this);
}

// Removes the ruin first and then draws once per required row, so a row comes back or is lost as a
// whole, limited by the room in the bag. Durability is not looked at here: the caller decides that
// the item is a ruin. An item without a record gives 0 and changes nothing.
int BuildingAssistant::RemoveDestroyed(BuildingItem& buildingItem) {
    BuildingItemObject* record = FindRecord(buildingItem);
    if (!record) return 0;
    // The item goes with its record: its rows are read first.
    const BlueprintEntity* blueprint = buildingItem.GetBlueprint();
    // A copy, because the loop below runs after the removal. Without a blueprint it is empty and
    // nothing is given back.
    const std::vector<ItemAmount> required = blueprint ? blueprint->RequiredItems.Items : std::vector<ItemAmount>{};
    const std::string key = buildingItem.Key();
    RemoveBuildingItem(record);
    InventoryManager* inventory = InventoryManager::Current();
    int salvaged = 0;
    for (const ItemAmount& row : required) {
        const std::int32_t draw = platform::Random::Range(0, 100);
        // Draws 75 to 99 pass, 25 of the 100 values. The draw is made before the other two tests,
        // so a row with amount 0 uses one up too.
        if (draw < kSalvageDraw || row.Amount() == 0 || !inventory) continue;
        const ItemAmount unit(row.ItemId(), 1);
        std::uint32_t added = 0;
        // Added one unit at a time, so that a nearly full bag still takes what fits: a row of 5
        // with room for 3 stops at added = 3, and the other 2 are lost.
        while (added < row.Amount() && inventory->CanAddItem(unit)) {
            inventory->AddItem(unit, kRemoveDestroyedSource);
            ++added;
        }
        if (added == 0) continue;
        salvaged += static_cast<int>(added);
        ItemController* items = ItemController::Controller();
        // An item without a definition is still announced with its amount, under an empty name and
        // icon.
        const IItemBase* definition = items ? items->TryGetItemConfig(row.ItemId()) : nullptr;
        const std::string name = definition ? definition->NameLocalize() : std::string();
        const std::string icon = definition && definition->ItemIcon() ? definition->ItemIcon()->Name() : std::string();
        if (framework::EventManager* events = Bus()) events->Publish(ItemNoticeEvent(name, icon, added));
    }
    platform::Log::Info("Building: cleared the ruin " + key + ", salvaged " + std::to_string(salvaged), this);
    return salvaged;
}

// Swaps the item's record for a new one built from the completed blueprint. Cell and angle are
// read before the removal, since the item goes with its record. Without a completed blueprint it
// returns quietly and the item stays as it is.
void BuildingAssistant::AssembleItem(BuildingItem& buildingItem) {
    BuildingItemObject* record = FindRecord(buildingItem);
    if (!record) {
        platform::Log::Error("Building item not found: " + buildingItem.Key(), this);
        return;
    }
    const BlueprintEntity* blueprint = buildingItem.GetBlueprint();
    const BlueprintEntity* completed = blueprint ? BuildingItemsModel::GetAssembledBlueprint(*blueprint) : nullptr;
    if (!completed) return;
    const ConstructionType kind = completed->Config().ConstructionType;
    // Only completed furniture takes over the old item's cell; any other kind, a completed vehicle
    // included, is created and registered at cell (0, 0).
    BuildingCell cell(0, 0);
    if (kind == ConstructionType::FurnitureCompleted) cell = buildingItem.CellItem(grid_.Cells).Clone();
    const float angle = buildingItem.RotateAngle;
    buildingItem.SetDeltaX(grid_.DeltaX);
    buildingItem.SetDeltaZ(grid_.DeltaZ);
    RemoveBuildingItem(record);
    platform::GameObject* object = CreateItemObject(completed, cell, angle);
    if (!object) return;
    RegisterPlacedItem(*object, *completed, cell, angle, "Default");
    // Reaches all drawn records, so triggers that were switched off on other items come on as
    // well.
    SetTriggerModeAll(true);
    if (kind == ConstructionType::VehicleCompleted) {
        ShowHint(building_sends::Localized("Building_Popup/ItemAssembledLookAtTheLocation", "Item assembled, look at the map"),
                 kAssembledHintDelay, true);
        if (CameraController* camera = CameraController::Instance())
            camera->LookAtVehicle(object->GetTransform().Position());
        // Runs whether or not there was a camera to turn; the else below belongs to this test.
        if (auto* transport = object->GetComponentInChildren<IAssembledTransport>(true))
            transport->SelectAsTravelTransport();
        else
            platform::Log::Info("Building: the assembled " + completed->GetName() +
                                    " has no transport trigger; the travel transport stays as it is",
                                this);
    } else if (kind == ConstructionType::FurnitureCompleted) {
        ShowHint(building_sends::Localized("Building_Popup/ItemAssembled", "Item assembled"), kAssembledHintDelay, true);
    }
}

} // namespace game
