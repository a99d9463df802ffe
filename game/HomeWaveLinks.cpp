#include "game/HomeWaveLinks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/actors/spawning/waves/WallModelSet.h"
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
    if (!blueprint || !blueprint->Config().IsCanBeRuined || item->Durability <= 0.0f) return false;
    assistant->DamageBuildingItem(*item, damage);
    return true;
}

// The items are named in lower case ("door_wood"): "Door" is matched in any case.
bool NamesADoor(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("door") != std::string::npos;
}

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

} // namespace

void LinkHomeWaves() {
    WallModelSet::SetStrikeRule(StrikeWall);
    NightGuestsControl::SetDoorSource(StandingDoors);
    LocationRaiderManager::SetRaidWindow([] {
        if (BuildingAssistant* assistant = BuildingAssistant::Instance())
            if (assistant->hooks.showRaiderAttackIfAny) assistant->hooks.showRaiderAttackIfAny();
    });
    LocationRaiderManager::SetBaseRedraw([] {
        if (BuildingAssistant* assistant = BuildingAssistant::Instance()) {
            assistant->ClearBuildingObjects();
            if (assistant->hooks.startHomeWave) assistant->hooks.startHomeWave();
            assistant->DrawBuildingItems();
        }
    });
}

} // namespace game
