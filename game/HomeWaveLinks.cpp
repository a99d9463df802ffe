/*
 * Supplies the raiders, the wall models, the night guests and the raider manager with functions
 * that act on the home base through the building assistant. LinkHomeWaves installs them all, and
 * each looks up the assistant when it is called, so the links hold across scenes with and without
 * a base. Walls are found from a scene object back to its drawn record, raider targets from a
 * collider up to its building component. Damage from both paths ends in the assistant's
 * DamageBuildingItem.
 */
#include "game/HomeWaveLinks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/actors/bots/RaiderWreckRules.h"
#include "game/locations/raiders/WallModelSet.h"
#include "game/building/objects/BuildingController.h"
#include "platform/physics/Collider.h"
#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/locations/daynight/NightGuestsControl.h"
#include "game/locations/scripts/LocationRaiderManager.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

// The drawn item whose object is, or holds, the wall object.
BuildingItem* ItemOf(const BuildingAssistant& assistant, const platform::GameObject& wallObject) {
    // For each record the climb starts at the wall object itself and goes up to the root. If a
    // post hangs under a wall and the record holds the wall, the first step fails and the second
    // matches. Records that are null or whose object is gone are skipped.
    for (const auto& record : assistant.DrawnItems()) {
        const platform::GameObject* object = record ? record->buildingItemGO.Get() : nullptr;
        if (!object) continue;
        for (const platform::Transform* at = &wallObject.GetTransform(); at; at = at->Parent())
            if (&at->GetGameObject() == object) return record->buildingItem;
    }
    return nullptr;
}

bool StrikeWall(platform::GameObject& wallObject, float damage) {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    BuildingItem* item = assistant ? ItemOf(*assistant, wallObject) : nullptr;
    const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
    // True means that the hit was passed on, not that the wall still stands. Items that cannot be
    // ruined, or are already at zero durability, refuse it.
    if (!blueprint || !blueprint->Config().IsCanBeRuined || item->Durability <= 0.0f) return false;
    assistant->DamageBuildingItem(*item, damage);
    return true;
}

// The items are named in lower case ("door_wood"): "Door" is matched in any case.
bool NamesADoor(std::string name) {
    // tolower is defined only for values an unsigned char can hold (and EOF), so a negative char
    // has to be converted first. The name is taken by value because it is changed in place.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("door") != std::string::npos;
}

// Built afresh on each call. The pointers do not keep the doors alive, so the list is for use at
// once and not for storing.
std::vector<platform::GameObject*> StandingDoors() {
    std::vector<platform::GameObject*> doors;
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!assistant) return doors;
    for (const auto& record : assistant->DrawnItems()) {
        const BuildingItem* item = record ? record->buildingItem : nullptr;
        platform::GameObject* object = record ? record->buildingItemGO.Get() : nullptr;
        if (!item || !object || item->Durability <= 0.0f) continue;
        if (item->BlueprintName && NamesADoor(*item->BlueprintName)) doors.push_back(object);
    }
    return doors;
}

// The building a raider's "Destructible" contact belongs to: the nearest
// building component from the collider's parent up.
BuildingController* ControllerAbove(const platform::Transform& from) {
    for (const platform::Transform* at = &from; at; at = at->Parent())
        if (BuildingController* controller = at->GetGameObject().GetComponent<BuildingController>()) return controller;
    return nullptr;
}

// No climb is needed here: targetOf returns the controller's own object, so the component sits
// directly on the building passed back in.
BuildingItem* RaiderTargetItem(platform::GameObject& building) {
    BuildingController* controller = building.GetComponent<BuildingController>();
    return controller ? controller->GetBuildingItem() : nullptr;
}

RaiderWreckRules RaiderRules() {
    RaiderWreckRules rules;
    // Follows collider, parent, controller, item and blueprint, and names the first absent link in
    // missing. A building that cannot be ruined also gives null but leaves missing untouched,
    // which lets the caller tell a broken chain from a building that is simply not a target.
    rules.targetOf = [](platform::Collider& collider, std::string& missing) -> platform::GameObject* {
        const platform::Transform* parent = collider.GetTransform().Parent();
        if (!parent) {
            missing = " parent = null";
            return nullptr;
        }
        BuildingController* controller = ControllerAbove(*parent);
        if (!controller) {
            missing = " buildingController = null";
            return nullptr;
        }
        const BuildingItem* item = controller->GetBuildingItem();
        if (!item) {
            missing = " buildingItem = null ";
            return nullptr;
        }
        const BlueprintEntity* blueprint = item->GetBlueprint();
        if (!blueprint) {
            missing = " buildingInventoryItem = null ";
            return nullptr;
        }
        return blueprint->Config().IsCanBeRuined ? &controller->GetGameObject() : nullptr;
    };
    rules.standing = [](platform::GameObject& building) {
        const BuildingItem* item = RaiderTargetItem(building);
        return item && item->Durability > 0.0f;
    };
    // The result has another sense than StrikeWall's: true means the building still stands after
    // this hit, so durability is read after the damage. False also covers a missing item or
    // assistant.
    rules.strike = [](platform::GameObject& building, float damage) {
        BuildingItem* item = RaiderTargetItem(building);
        BuildingAssistant* assistant = BuildingAssistant::Instance();
        if (!item || !assistant) return false;
        assistant->DamageBuildingItem(*item, damage);
        return item->Durability > 0.0f;
    };
    return rules;
}

} // namespace

void LinkHomeWaves() {
    RaiderWreckRules::Current() = RaiderRules();
    WallModelSet::SetStrikeRule(StrikeWall);
    NightGuestsControl::SetDoorSource(StandingDoors);
    LocationRaiderManager::SetRaidWindow([] {
        if (BuildingAssistant* assistant = BuildingAssistant::Instance())
            if (assistant->hooks.showRaiderAttackIfAny) assistant->hooks.showRaiderAttackIfAny();
    });
    // The start hook runs between clearing and drawing, so whatever it changes in the items is
    // there when they are drawn. An unset hook is passed over and the redraw still happens;
    // without an assistant nothing is done.
    LocationRaiderManager::SetBaseRedraw([] {
        if (BuildingAssistant* assistant = BuildingAssistant::Instance()) {
            assistant->ClearBuildingObjects();
            if (assistant->hooks.startHomeWave) assistant->hooks.startHomeWave();
            assistant->DrawBuildingItems();
        }
    });
}

} // namespace game
