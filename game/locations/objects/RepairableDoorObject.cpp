/*
 * Moves the door between closed and open through one guarded switch: Open and OpenSilently share
 * MarkRepaired, and Open alone logs the change.
 */
#include "game/locations/objects/RepairableDoorObject.h"

#include "game/locations/objects/RadioStationObject.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void RepairableDoorObject::Awake() {
    // A door that already has a name uses up no number; with number 7 an unnamed one becomes
    // "InteractionObject_7" before the base Awake runs.
    if (LocationSaveManager* saves = LocationSaveManager::Instance(); saves && uniqueName.empty())
        uniqueName = kNamePrefix + std::to_string(saves->NextBoxNumber());
    DoorObject::Awake();
    RadioStationObject::CraftIcon();
}

platform::Sprite* RepairableDoorObject::Icon() { return RadioStationObject::CraftIcon(); }

bool RepairableDoorObject::MarkRepaired() {
    // The result tells Open whether this call made the change, so a second opening logs nothing.
    if (isOpen_) return false;
    isOpen_ = true;
    GetGameObject().SetTag(kOpenTag);
    return true;
}

void RepairableDoorObject::Open() {
    if (MarkRepaired()) platform::Log::Info(Name() + ": " + kRepairedLog, this);
}

void RepairableDoorObject::OpenSilently() { MarkRepaired(); }

void RepairableDoorObject::ResetRepair() {
    if (!isOpen_) return;
    isOpen_ = false;
    usable = true;
    GetGameObject().SetTag(kClosedTag);
}

} // namespace game
