#pragma once
// Copies the world map's location changes into the trigger "current_location"
// (value: the location id). The value takes effect at the next trigger event.
// It is placed beside the map's controllers (the map scene's host); without
// the locations controller or the trigger controller it warns once and does
// nothing.

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class LocationEntity;
class LocationsController;
}  // namespace game

namespace game::tutorial {

class TutorialTriggerController;

class GlobalMapTriggerBridge : public framework::ModellessSceneController {
    HF_TYPE_BODY(GlobalMapTriggerBridge)
public:
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnLocationChanged(LocationEntity& location);

    platform::WeakRef<LocationsController> locations_;
    platform::WeakRef<TutorialTriggerController> triggers_;
};
HF_TYPE(GlobalMapTriggerBridge, "Patterns.Scripts.TutorialSystem.GlobalMapTriggerBridge",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game::tutorial
