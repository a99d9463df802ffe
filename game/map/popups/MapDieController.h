#pragma once
// Remembers where the player died when the player is brought back at home, so
// the map can mark that location until the player enters it again, it
// expires or the player is reanimated. Only timed locations (a lifetime in
// their row, and not the home) carry the marker; the place is saved for any.
//
// The map controller drives it: RememberDeath after a respawn at home,
// OnLocationEntered and OnLocationExpired from its own hooks. A reanimation
// (PlayerRestoredEvent) returns the map position to the death location.
// DeathLocationChanged carries the marked location (DeathLocation), so a
// place without a lifetime is saved but never marked, also right after the
// death.
//
// The respawn happens in a location scene, while the map is not loaded, so
// the map also catches up when it opens: TakeUnseenRespawn compares the death
// count of the player's death record with the count the map last saw.

#include <optional>

#include "framework/controllers/SceneController.h"
#include "game/map/locations/LocationTypes.h"
#include "game/map/popups/MapDieModel.h"
#include "game/map/travel/PathRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationEntity;
class LocationsController;
struct PlayerRestoredEvent;

class MapDieController : public framework::SceneController<MapDieModel> {
    HF_TYPE_BODY(MapDieController)
public:
    static constexpr const char* kHome = "HomeLocation";
    // The player's death count the map has already answered (preferences store).
    static constexpr const char* kSeenDeathsKey = "MapDieSeenDeaths";

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void RememberDeath(const LocationsId& currentLocation);
    void OnLocationEntered(const LocationsId& id);
    void OnLocationExpired(LocationEntity& location);
    void OnPlayerRestored(const PlayerRestoredEvent& event);
    // The location that carries the death marker: none without one, for an
    // unknown id, for the home and for locations without a lifetime.
    std::optional<LocationsId> DeathLocation() const;

    // True once for each respawn at home the map has not answered yet (the
    // first call only records the count); also marks it answered.
    bool TakeUnseenRespawn();
    // Marks every death so far as answered (a respawn heard while the map runs).
    void MarkRespawnsSeen();

    platform::Event<const std::optional<LocationsId>&> DeathLocationChanged;
    platform::Event<const LocationsId&, MoveType> Moved;

private:
    void Clear();

    platform::WeakRef<LocationsController> locations_;
    bool subscribed_ = false;
};
HF_TYPE(MapDieController, "Patterns.Scripts.Map.MapController.SubControllers.MapDieController",
        HF_BASES(framework::SceneController<MapDieModel>), .module = "Game")

} // namespace game
