#pragma once
// Carries a location exit's target to the world map's entry: while it is
// subscribed it hears LocationExit::ExitRequested and enters the location of
// that id through the map's entry controller.

#include <string>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MapEnterController;

class LocationLoadingController : public framework::ModellessSceneController {
    HF_TYPE_BODY(LocationLoadingController)
public:
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnExitRequested(const std::string& scene);

    platform::WeakRef<MapEnterController> enter_;
    bool subscribed_ = false;
};
HF_TYPE(LocationLoadingController, "Survival.Locations.LocationLoadingController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
