#pragma once
// Starts a trip: prices it, takes the energy (run) or the vehicle's fuel
// (drive), starts the trip's wave "PlayerMove" and reports the new current
// location and move type. Walking is free. A run during a walk keeps the
// walk's start and prices the rest of the way. A refused move changes nothing.

#include "framework/controllers/ModellessController.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/travel/PathRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationWaveController;
class LocationsController;
class PathController;

class MapMoveController : public framework::ModellessSceneController {
    HF_TYPE_BODY(MapMoveController)
public:
    static constexpr const char* kPlayerMove = "PlayerMove";

    void Inject() override;
    void Move(LocationEntity& destination, MoveType type, const LocationsId& currentLocation);

    platform::Event<const LocationsId&, MoveType> Moved;

private:
    platform::WeakRef<LocationWaveController> waves_;
    platform::WeakRef<LocationsController> locations_;
    platform::WeakRef<PathController> path_;
};
HF_TYPE(MapMoveController, "Scripts.Map.MVC.Controller.MapMoveController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
