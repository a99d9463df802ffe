#include "game/map/travel/MapMoveController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsX.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/travel/IShopOpener.h"
#include "game/map/travel/PathController.h"
#include "game/map/travel/TravelEvents.h"
#include "game/map/waves/LocationWaveController.h"

namespace game {
namespace {

template <class T>
T* One(framework::ControllersManager* controllers) {
    return controllers ? controllers->Get<T>() : nullptr;
}

} // namespace

void MapMoveController::Inject() {
    waves_ = One<LocationWaveController>(GetControllersManager());
    locations_ = One<LocationsController>(GetControllersManager());
    path_ = One<PathController>(GetControllersManager());
}

void MapMoveController::Move(LocationEntity& destination, MoveType type, const LocationsId& currentLocation) {
    LocationWaveController* waves = waves_.Get();
    LocationsController* locations = locations_.Get();
    PathController* path = path_.Get();
    if (!waves || !locations || !path) return;
    LocationEntity* start = locations->GetLocationEntity(currentLocation);
    float progress = 0;
    if (const auto wave = waves->FindWave(kPlayerMove)) {
        start = locations->GetLocationEntity(wave->LocationStart());
        progress = wave->Progress();
    }
    if (!start) return;
    const float distance = (destination.Position() - start->Position()).Magnitude();
    const PathParameters price = path->Calculate(type, distance, progress);
    const LocationsId destinationId = destination.LocationId();
    GameManager* manager = GameManager::Instance();
    switch (type) {
    case MoveType::Walk: {
        PrefsX::SetBool(GameManagerTransportController::kWeDriveKey, false);
        waves->StartWave(kPlayerMove, *start, destination, price, WaveKind::PlayerWalk, 0);
        Moved.Invoke(destinationId, MoveType::Walk);
        const PathParameters run = path->Calculate(MoveType::Run, price.Distance, 0);
        locations->SetRunValue(destination, run.Value);
        break;
    }
    case MoveType::Run: {
        if (!manager || manager->Energy().Energy() < static_cast<float>(price.Value)) {
            if (GetEventManager()) GetEventManager()->Publish(NeedEnergySpeedUpEvent(start->LocationId(), destinationId));
            return;
        }
        manager->Energy().SpendEnergy(static_cast<float>(price.Value), true, destinationId.Id);
        PrefsX::SetBool(GameManagerTransportController::kWeDriveKey, false);
        waves->StartWave(kPlayerMove, *start, destination, price, WaveKind::PlayerRun, progress);
        Moved.Invoke(destinationId, MoveType::Run);
        locations->SetRunValue(destination, 0);
        break;
    }
    case MoveType::Drive: {
        const TransportType vehicle = manager ? manager->Transport().TravelTransport() : TransportType::None;
        if (!manager || !(manager->Transport().GetFuel(vehicle) >= static_cast<float>(price.Value))) {
            OpenShopAtCategory(GetControllersManager(), "Energy", "MapMoveController");
            return;
        }
        manager->Transport().AddFuel(vehicle, -static_cast<float>(price.Value));
        PrefsX::SetBool(GameManagerTransportController::kWeDriveKey, true);
        waves->StartWave(kPlayerMove, *start, destination, price, WaveKind::PlayerCar, 0);
        Moved.Invoke(destinationId, MoveType::Drive);
        locations->SetRunValue(destination, 0);
        break;
    }
    default: break;
    }
}

} // namespace game
