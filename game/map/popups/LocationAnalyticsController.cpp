#include "game/map/popups/LocationAnalyticsController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/map/locations/LocationsController.h"

namespace game {

void LocationAnalyticsController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        locations_ = controllers->Get<LocationsController>();
}

void LocationAnalyticsController::Subscribe() {
    LocationsController* locations = locations_.Get();
    if (subscribed_ || !locations) return;
    locations->AddLocationActivated({this, &LocationAnalyticsController::OnLocationActivated});
    subscribed_ = true;
}

void LocationAnalyticsController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (LocationsController* locations = locations_.Get())
        locations->RemoveLocationActivated({this, &LocationAnalyticsController::OnLocationActivated});
}

void LocationAnalyticsController::OnLocationActivated(LocationEntity& location) {
    if (location.Config().LocationType != LocationType::EventLocation) return;
    LocationsController* locations = locations_.Get();
    // The entities live as long as the locations model, which outlives this scene's controllers.
    if (!home_ && locations) home_ = locations->GetLocationEntity(LocationsId(kHome));
    if (!home_) return;
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(LocationAppear((location.Position() - home_->Position()).Magnitude(), location.LocationId()));
}

} // namespace game
