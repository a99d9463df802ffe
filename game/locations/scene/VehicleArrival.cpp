#include "game/locations/scene/VehicleArrival.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/scene/VehicleController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

const TransportSettings* PointFor(const LocationSettings& location, VehicleType vehicle) {
    for (const TransportSettings& point : location.TransportPoints)
        if (point.Vehicle == vehicle && point.ArrivalPoint.Get()) return &point;
    return nullptr;
}

VehicleController* SceneVehicle() {
    for (VehicleController* each : platform::FindObjectsOfType<VehicleController>())
        if (!each->GetGameObject().IsDestroyFlagged()) return each;
    return nullptr;
}

} // namespace

bool VehicleArrival::Begin(const LocationSettings& location, PlayerMainCharacterController& player) {
    GameManager* manager = GameManager::Instance();
    if (!location.VehicleArrivalEnabled || !manager) return false;
    // Only the motorbike rides in; the other transports bring no vehicle onto the location.
    if (manager->Transport().TravelTransport() != TransportType::Moto) return false;
    const TransportSettings* point = PointFor(location, VehicleType::Moto);
    VehicleController* vehicle = SceneVehicle();
    if (!point || !vehicle) {
        platform::Log::Warning("Location: no arrival point or vehicle for the motorbike; the player walks in",
                               &location);
        return false;
    }
    const platform::Vector3 end = point->ArrivalPoint->Position();
    const platform::Vector3 start = point->DirectionPoint.Get() ? point->DirectionPoint->Position() : end;
    platform::Transform& body = vehicle->GetTransform();
    if (player.JustEnteredBunker()) {
        body.SetPosition(end);
        if ((end - start).Magnitude() > 0) body.LookAt(end + (end - start));
        vehicle->EnableObstacle();
        return false;
    }
    const bool driving = PrefsX::GetBool(kWeDriveKey, false);
    body.SetPosition(start);
    if ((end - start).Magnitude() > 0) body.LookAt(end);
    vehicle->Carry(player);
    PlayerMainCharacterController::SetControlsLocked(true);
    PlayerMainCharacterController::SetArrivingByVehicle(true);
    platform::Log::Info(std::string("Location: the player arrives by motorbike, ") + (driving ? "driving" : "pushing"),
                        &location);
    vehicle->MoveTo(start, end, driving ? point->DriveTime : point->WalkTime, driving);
    return true;
}

} // namespace game
