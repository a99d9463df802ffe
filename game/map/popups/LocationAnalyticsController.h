#pragma once
// Reports how far each event location that appears on the map lies from the
// home location (LocationAppear on the bus). The home's entity is looked up
// once, when first needed; without a home nothing is reported.

#include "framework/controllers/ModellessController.h"
#include "framework/events/IEvent.h"
#include "game/map/locations/LocationTypes.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationEntity;
class LocationsController;

struct LocationAppear : framework::IEvent {
    HF_EVENT_BODY(LocationAppear)
    LocationAppear() = default;
    LocationAppear(float distance, LocationsId location) : Distance(distance), Location(std::move(location)) {}
    // In map units.
    float Distance = 0;
    LocationsId Location;
};
HF_TYPE(LocationAppear, "Scripts.Map.LocationAppear", HF_BASES(framework::IEvent), .module = "Game")

class LocationAnalyticsController : public framework::ModellessSceneController {
    HF_TYPE_BODY(LocationAnalyticsController)
public:
    static constexpr const char* kHome = "HomeLocation";

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void OnLocationActivated(LocationEntity& location);

private:
    platform::WeakRef<LocationsController> locations_;
    const LocationEntity* home_ = nullptr;
    bool subscribed_ = false;
};
HF_TYPE(LocationAnalyticsController, "Patterns.Scripts.Map.MapController.SubControllers.LocationAnalyticsController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
