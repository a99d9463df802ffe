/*
 * Moves a test object with the pointer and turns its trigger contacts into damage on building
 * items. Press and release only switch particle emission; damage depends on contact alone, so it
 * also lands when nobody holds the object.
 */
#include "game/building/debug/EnemyTestController.h"

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/debug/BaseTestDrag.h"
#include "game/building/objects/BuildingController.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

void EnemyTestController::ResetPosition() { GetTransform().SetPosition(startPosition); }

void EnemyTestController::ShowParticles(bool isShow) {
    for (platform::ParticleSystem* particles : GetComponentsInChildren<platform::ParticleSystem>(true))
        particles->emission.enabled = isShow;
}

void EnemyTestController::OnPointerDown(platform::PointerEventData&) { ShowParticles(true); }
void EnemyTestController::OnPointerUp(platform::PointerEventData&) { ShowParticles(false); }
void EnemyTestController::OnDrag(platform::PointerEventData& eventData) {
    BaseTestDrag::Follow(GetTransform(), eventData, cameraDistance);
}

void EnemyTestController::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    // The controller is looked for on the touched object first and then among its children, as the
    // collider may sit above it.
    BuildingController* controller = object.GetComponent<BuildingController>();
    if (!controller) controller = object.GetComponentInChildren<BuildingController>();
    BuildingItem* item = controller ? controller->GetBuildingItem() : nullptr;
    const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
    // A missing controller, item or blueprint all end here as a null blueprint, so durability is
    // read only from an existing item. At durability 200 the item is hit; at 0 it is left alone.
    if (!blueprint || !blueprint->Config().IsCanBeRuined || item->Durability <= 0.0f) return;
    if (BuildingAssistant* assistant = BuildingAssistant::Instance()) assistant->DamageBuildingItem(*item, kDamage);
}

} // namespace game
