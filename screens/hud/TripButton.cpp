#include "screens/hud/TripButton.h"

#include "game/map/locations/LocationsModel.h"
#include "game/map/world/MapController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void TripButton::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &TripButton::Go});
        button_ = button;
    }
}

void TripButton::OnDestroy() {
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &TripButton::Go});
}

void TripButton::Go() {
    MapController* map = platform::FindObjectOfType<MapController>();
    LocationsModel* locations = platform::FindObjectOfType<LocationsModel>();
    LocationEntity* target = locations ? locations->GetLocation(locationId) : nullptr;
    if (!map || !target) {
        platform::Log::Warning("[Map] No location '" + locationId + "' on the map");
        return;
    }
    // A trip that cannot arrive holds nothing up: it is called off and the tap
    // is answered from where the trip started.
    if (map->CurrentLocation().MoveType != MoveType::Stay && map->TripCannotArrive()) map->CancelTrip();
    const CurrentLocationEntity here = map->CurrentLocation();
    if (here.LocationsId.Id != locationId) {
        const std::string refusal = map->TripRefusal(*target);
        if (!refusal.empty()) {
            platform::Log::Info("[Map] No trip to " + locationId + ": " + refusal);
            // The shut place's window tells the player what opens it.
            if (LocationEntity* shut = map->ShutBy(*target)) map->SelectLocation(*shut);
            return;
        }
    }
    const bool running = moveType == MoveType::Run;
    if (here.MoveType != MoveType::Stay && running && here.LocationsId.Id == locationId) {
        platform::Log::Info("[Map] Running the rest of the way to " + locationId);
        map->Move(*target, MoveType::Run);
        return;
    }
    if (here.MoveType != MoveType::Stay) {
        platform::Log::Info("[Map] Still on the way to " + here.LocationsId.Id);
        return;
    }
    if (here.LocationsId.Id == locationId) {
        platform::Log::Info("[Map] Entering " + locationId);
        map->EnterLocation(*target);
    } else {
        platform::Log::Info(std::string(running ? "[Map] Running from " : "[Map] Walking from ") +
                            here.LocationsId.Id + " to " + locationId);
        map->Move(*target, running ? MoveType::Run : MoveType::Walk);
    }
}

}  // namespace game::hud
