/*
 * Carries the location id from the map's change event to the tutorial triggers. Inject finds both
 * controllers, Subscribe and Unsubscribe attach and detach the handler, and the handler writes the
 * value; Inject has to run first, as the others work on the references it sets.
 */
#include "game/progression/tutorial/GlobalMapTriggerBridge.h"

#include "framework/controllers/ControllersManager.h"
#include "game/map/locations/LocationsController.h"
#include "game/progression/tutorial/TriggerTypesConstants.h"
#include "game/progression/tutorial/TutorialTriggerController.h"
#include "platform/runtime/Log.h"

namespace game::tutorial {

void GlobalMapTriggerBridge::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    // Either may be missing from the scene: that is the warning below, not an error.
    locations_ = dynamic_cast<LocationsController*>(controllers->Find(platform::TypeOf<LocationsController>()));
    triggers_ = dynamic_cast<TutorialTriggerController*>(
        controllers->Find(platform::TypeOf<TutorialTriggerController>()));
    if (!locations_.Get() || !triggers_.Get())
        platform::Log::Warning("[Tutorial] GlobalMapTriggerBridge: no locations controller or trigger controller; "
                               "location triggers are not bridged");
}

void GlobalMapTriggerBridge::Subscribe() {
    if (LocationsController* locations = locations_.Get())
        locations->AddLocationChanged(LocationsController::Listener(this, &GlobalMapTriggerBridge::OnLocationChanged));
}

void GlobalMapTriggerBridge::Unsubscribe() {
    // A listener built from the same object and method is what identifies the one added in
    // Subscribe, so the two must stay alike.
    if (LocationsController* locations = locations_.Get())
        locations->RemoveLocationChanged(
            LocationsController::Listener(this, &GlobalMapTriggerBridge::OnLocationChanged));
}

void GlobalMapTriggerBridge::OnLocationChanged(LocationEntity& location) {
    // The weak reference is asked at each change, so a trigger controller that is gone is skipped.
    if (TutorialTriggerController* triggers = triggers_.Get())
        triggers->SetTriggerValue(TriggerTypesConstants::CurrentLocation, location.LocationId());
}

}  // namespace game::tutorial
