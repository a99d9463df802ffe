#pragma once
// The map-side step of entering a location. On a LocationLoadRequestEvent it
// notes the time ("sysString", the time service's UTC date in the 64-bit
// binary form as decimal text), then 0.5 s of game time later saves every
// inventory and the preferences, records the next scene, its difficulty and
// the new-save flag on the game manager's location section, notes the time
// of arrival at home when the player heads home and none is noted, and
// publishes the SceneLoadRequest. The wait is a routine on this component,
// so it ends with it.

#include "framework/controllers/ModellessController.h"
#include "game/map/scenes/SceneEvents.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LocationLoaderController : public framework::ModellessSceneController {
    HF_TYPE_BODY(LocationLoaderController)
public:
    static constexpr float kDelaySeconds = 0.5f;

    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoadRequest(const LocationLoadRequestEvent& request);

private:
    platform::Routine LoadAfterDelay(LocationLoadRequestEvent request);
    bool subscribed_ = false;
};
HF_TYPE(LocationLoaderController, "Scripts.Map.SceneLoading.LocationLoaderController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
