#pragma once
// The life cycle of the world map's locations: placing them on the grid,
// naming them, opening or closing their way by their conditions, starting
// their lifetime at the first entry, noticing (once a second) when it is up,
// retiring them into their cooldown and bringing them back. Every change is
// told through three listener lists: changed (every refresh), activated and
// expired. What happens to an expired location is the map controller's call.
//
// Injection creates the map's one EventLocationController; the set-up does not
// inject again, so one spawn roll is made per map load. A location that needs
// a random cell when none is free stays inactive, with an error logged.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/locations/MapGridData.h"
#include "game/map/travel/PathRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationConditionsController;
class EventLocationController;

class LocationsController : public framework::SceneController<LocationsModel> {
    HF_TYPE_BODY(LocationsController)
public:
    using Listener = platform::Delegate<void(LocationEntity&)>;

    LocationsController();
    ~LocationsController() override;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

    void AddLocationChanged(const Listener& listener) { changed_.Add(listener); }
    void RemoveLocationChanged(const Listener& listener) { changed_.Remove(listener); }
    void AddLocationActivated(const Listener& listener) { activated_.Add(listener); }
    void RemoveLocationActivated(const Listener& listener) { activated_.Remove(listener); }
    void AddLocationExpired(const Listener& listener) { expired_.Add(listener); }
    void RemoveLocationExpired(const Listener& listener) { expired_.Remove(listener); }

    // Builds the grid, places and activates the ready locations, refreshes every window.
    void SetUp();
    const std::vector<std::unique_ptr<LocationEntity>>& Locations() const { return GetModel()->Locations(); }
    LocationEntity* GetLocationEntity(const LocationsId& id) const { return GetModel()->GetLocationEntity(id); }
    std::optional<platform::Vector2> GetPosition(const LocationsId& id) const;
    WindowType GetWindowType(LocationEntity& location) const;
    void SetWindowParameter(LocationEntity& location, std::vector<WayPanelParameters> options);
    void OnPlayerMoved(const LocationsId& newId, const LocationsId& oldId, MoveType type);
    void SetRunValue(LocationEntity& location, std::int32_t runValue);
    void OnLocationEntered(LocationEntity& location);
    void MakeNotClickable(LocationEntity& location);
    void ExpireLocation(LocationEntity& location);
    void RenewLocation(LocationEntity& location);
    void AnnounceEnterableLocation();
    bool IsNotified(const LocationsId& id) const;
    void MarkNotified(const LocationEntity& location);

    // Used by the event spawner as well. False when it could not be placed.
    bool ActivateLocation(LocationEntity& location);
    void EnsureExpireTime(LocationEntity& location);
    void ActivateStoryLocations();
    void RaiseChanged(LocationEntity& location) { changed_.Invoke(location); }
    // Runs the expiry check on every location now (the poll does once a second).
    void CheckAllExpired();

    bool IsReadyToRespawn(const LocationEntity& location) const;
    const MapGridData* Grid() const { return grid_ ? &*grid_ : nullptr; }
    EventLocationController* EventLocations() const { return eventLocations_.get(); }

private:
    bool PlaceOnGrid(LocationEntity& location);
    void AssignName(LocationEntity& location);
    void RefreshWindow(LocationEntity& location);
    // Steps 1 to 3 of an activation; false when it could not be placed.
    bool Prepare(LocationEntity& location, bool resetCanEnter);
    std::int64_t RollExpireTime(const LocationEntity& location) const;
    void CheckExpired(LocationEntity& location);
    void OnConditionsChanged();
    void RenewChildren(const LocationsId& id, int depth);

    platform::WeakRef<LocationConditionsController> conditions_;
    std::unique_ptr<EventLocationController> eventLocations_;
    std::optional<MapGridData> grid_;
    platform::Event<LocationEntity&> changed_;
    platform::Event<LocationEntity&> activated_;
    platform::Event<LocationEntity&> expired_;
    double nextCheck_ = 0;
    bool subscribed_ = false;
};
HF_TYPE(LocationsController, "Scripts.Map.MVC.Controller.LocationsController",
        HF_BASES(framework::SceneController<LocationsModel>), .module = "Game")

} // namespace game
