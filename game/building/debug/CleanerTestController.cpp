/*
 * Moves a test object by pointer drag and, when its trigger meets a collider, walks from the
 * remains found there to their building, its item and the item's blueprint before asking the
 * assistant to remove the item. A link missing anywhere in that chain ends the step without
 * effect.
 */
#include "game/building/debug/CleanerTestController.h"

#include <string>

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/debug/BaseTestDrag.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingDestroyedController.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"

namespace game {

void CleanerTestController::Start() {
    const platform::Vector3 at = GetTransform().Position();
    platform::Log::Info("[CleanerTestController] at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                            std::to_string(at.z),
                        this);
}

void CleanerTestController::ResetPosition() { GetTransform().SetPosition(startPosition); }

void CleanerTestController::OnDrag(platform::PointerEventData& eventData) {
    BaseTestDrag::Follow(GetTransform(), eventData, cameraDistance);
}

void CleanerTestController::OnTriggerEnter(platform::Collider& other) {
    // The remains carry no collider of their own: they are shown under the
    // ruined item's object, whose collider the volume meets.
    platform::GameObject& object = other.GetGameObject();
    auto* remains = object.GetComponent<BuildingDestroyedController>();
    if (!remains) remains = object.GetComponentInChildren<BuildingDestroyedController>();
    // Each look-up passes a null on to the next, so the single blueprint test below also covers
    // missing remains, building or item.
    BuildingController* building = remains ? remains->buildingController.Get() : nullptr;
    BuildingItem* item = building ? building->GetBuildingItem() : nullptr;
    const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
    // The blueprint test must stay first, since it is what guarantees that item is not null when
    // its durability is read. Durability 0.5 leaves the item alone, 0 lets it go.
    if (!blueprint || !blueprint->Config().IsCanBeRuined || item->Durability > 0.0f) return;
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->RemoveDestroyed(*item);
}

} // namespace game
