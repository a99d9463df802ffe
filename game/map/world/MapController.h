#pragma once
// The hub of the world map scene: keeps the saved whereabouts of the player,
// answers a tap on a location (pricing the trip there), hands trips to the
// move controller and entries to the enter controller, turns a finished trip
// into the arrival, keeps the cost of running the rest of a walk up to date,
// and decides what happens to a location whose time has run out.
//
// Starting the map resumes a trip saved as the wave "PlayerMove" (a trip to a
// place that is gone or shut is called off, back at its start); without one
// the player stands at the saved location, or at home when the player has
// been brought back there after a death since the map last ran (the death
// controller then remembers where the player died).

#include <optional>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/travel/PathRows.h"
#include "game/map/world/MapModel.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationWaveController;
class LocationsController;
class PathController;
class MapMoveController;
class MapEnterController;
class MapDieController;
class PlayerDeathController;
class LocationConditionsController;

class MapController : public framework::SceneController<MapModel> {
    HF_TYPE_BODY(MapController)
public:
    static constexpr const char* kPlayerMove = "PlayerMove";
    static constexpr const char* kLocationNameKey = "LocNameLocalizeKey";

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

    void Move(LocationEntity& destination, MoveType type);
    void SelectLocation(LocationEntity& location);
    void EnterLocation(LocationEntity& location);
    void FocusOnPosition(std::optional<platform::Vector2> position) { FocusRequested.Invoke(position); }
    void FocusOnLocation(const LocationsId& id);
    void OpenVehicleCrafting(int vehicleKind);
    CurrentLocationEntity CurrentLocation() const;
    // The entity of a location id (null without the locations controller or for an unknown id).
    LocationEntity* FindLocation(const LocationsId& id) const;
    platform::Vector2 CurrentPosition() const;

    platform::Event<const CurrentLocationEntity&> CurrentLocationChanged;
    platform::Event<LocationEntity&> LocationClicked;
    platform::Event<std::optional<platform::Vector2>> FocusRequested;
    // The map's death location was set or cleared (forwarded from the death controller).
    platform::Event<const std::optional<LocationsId>&> DeathLocationChanged;
    // Raised once the map has set up its locations and placed the player
    // (views initialised before that build on it).
    platform::Event<> Started;
    bool IsStarted() const { return started_; }

    // The location that carries the death marker (none without a death controller).
    std::optional<LocationsId> DeathLocation() const;

    // Makes the location the current one with the move type (also the arrival).
    void MoveTo(const LocationsId& id, MoveType type);

    // Why a trip to the location cannot start now, empty when it can: the
    // first condition the player fails, on the location or on the site it is
    // a floor of (a floor cannot be reached while its building is shut).
    std::string TripRefusal(LocationEntity& location);
    // The location whose condition shuts the way there (the location itself or
    // its building), its window brought up to date; null when the way is open.
    LocationEntity* ShutBy(LocationEntity& location);
    // True while the trip under way leads to a location that is gone or shut.
    bool TripCannotArrive();
    // Ends the trip under way where it started; false when there is none.
    bool CancelTrip();

private:
    void OnLocationExpired(LocationEntity& location);
    void OnWaveFinished(const std::string& waveId);
    void OnLocationEntered(const LocationsId& id);
    void OnDeathLocationChanged(const std::optional<LocationsId>& id) { DeathLocationChanged.Invoke(id); }
    void OnPlayerRevived();

    platform::WeakRef<LocationWaveController> waves_;
    platform::WeakRef<LocationsController> locations_;
    platform::WeakRef<PathController> path_;
    platform::WeakRef<MapMoveController> move_;
    platform::WeakRef<MapEnterController> enter_;
    platform::WeakRef<MapDieController> die_;
    platform::WeakRef<PlayerDeathController> playerDeath_;
    platform::WeakRef<LocationConditionsController> conditions_;
    bool subscribed_ = false;
    bool started_ = false;
};
HF_TYPE(MapController, "Scripts.Map.MVC.Controller.MapController", HF_BASES(framework::SceneController<MapModel>),
        .module = "Game")

} // namespace game
