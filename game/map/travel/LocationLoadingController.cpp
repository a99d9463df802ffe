#include "game/map/travel/LocationLoadingController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/locations/exits/LocationExit.h"
#include "game/map/travel/MapEnterController.h"

namespace game {

void LocationLoadingController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        enter_ = controllers->Get<MapEnterController>();
}

void LocationLoadingController::Subscribe() {
    if (subscribed_) return;
    LocationExit::ExitRequested().Add({this, &LocationLoadingController::OnExitRequested});
    subscribed_ = true;
}

void LocationLoadingController::Unsubscribe() {
    if (!subscribed_) return;
    LocationExit::ExitRequested().Remove({this, &LocationLoadingController::OnExitRequested});
    subscribed_ = false;
}

void LocationLoadingController::OnExitRequested(const std::string& scene) {
    if (MapEnterController* enter = enter_.Get()) enter->EnterLocationById(LocationsId(scene));
}

} // namespace game
