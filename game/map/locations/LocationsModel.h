#pragma once
// The store of the world map's locations: the LocationsConfig and
// LocationViewParametersConfig rows (checked when injected), the saved
// LocationData and LocationNotificationData, one LocationEntity per location,
// and lookups by id and by type with the home location as fallback.
//
// Setters of saved values only mark the model changed; the model saves itself
// in its next Update, so any number of changes in one frame cost one save, and
// once more when it is destroyed with its scene. Run-time values (window type,
// entering, run cost) are not saved. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationRows.h"
#include "game/map/locations/LocationSaveData.h"
#include "game/map/locations/MapGridData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LocationsModel : public framework::SceneModel,
                       public framework::IBalanceHandler<LocationsConfig>,
                       public framework::IBalanceHandler<LocationViewParametersConfig>,
                       public framework::IDataHandler<LocationData>,
                       public framework::IDataHandler<LocationNotificationData> {
    HF_TYPE_BODY(LocationsModel)
public:
    void InjectBalance(std::vector<LocationsConfig> rows) override;
    void InjectBalance(std::vector<LocationViewParametersConfig> rows) override;
    const LocationData& Data(framework::DataTag<LocationData>) const override { return data_; }
    void InjectData(LocationData data) override { data_ = std::move(data); }
    const LocationNotificationData& Data(framework::DataTag<LocationNotificationData>) const override {
        return notifications_;
    }
    void InjectData(LocationNotificationData data) override { notifications_ = std::move(data); }
    void StateUpdated() override {}

    // Raised after every save with the model.
    platform::Event<LocationsModel&> OnStateChanged;

    // Lookups.
    const std::vector<std::unique_ptr<LocationEntity>>& Locations() const { return locations_; }
    const std::vector<LocationsConfig>& Configs() const { return configs_; }
    const std::vector<LocationEntity*>& OfType(LocationType type) const;
    const std::vector<LocationEntity*>& CommonLocations() const { return OfType(LocationType::CommonLocation); }
    const std::vector<LocationEntity*>& EventLocations() const { return OfType(LocationType::EventLocation); }
    const std::vector<LocationEntity*>& PlayerLocations() const { return OfType(LocationType::PlayerLocation); }
    const std::vector<LocationEntity*>& ResourcesLocations() const { return OfType(LocationType::ResourcesLocation); }
    const std::vector<LocationEntity*>& FloorLocations() const { return OfType(LocationType::FloorLocation); }
    const std::optional<std::string>& EventLocation() const { return data_.EventLocation; }
    // Callers add to it directly.
    std::vector<std::string>& UniqueKeys() { return data_.UniqueKeys; }
    bool IsNeedRespawnResourcesLocation() const { return data_.IsNeedRespawnResourcesLocation; }
    const LocationStaticConfig& StaticConfig();
    const LocationData& Data() const { return data_; }
    const LocationNotificationData& Notifications() const { return notifications_; }

    // The record of the id; InvalidOperationError when there is none.
    LocationSaveData& GetData(const LocationsId& id);
    // The one entity with the id; none or several log "Can't find {0}" and
    // give the home location (null without one).
    LocationEntity* GetLocation(const LocationsId& id) const;
    // The first entity with the id; none logs "GetLocationEntity  <id> not
    // Found" and gives the home location (null without one).
    LocationEntity* GetLocationEntity(const LocationsId& id) const;
    // Entities whose config ParentLocationId is the id, appended in table order.
    std::vector<LocationEntity*>& GetChildren(const LocationsId& id, std::vector<LocationEntity*>& buffer) const;
    // The config's fixed cell; InvalidOperationError for an unknown id, none for
    // a location without a fixed cell.
    std::optional<GridCell> GetConfigCell(const LocationsId& id) const;

    // Setters of saved values: each marks the model changed.
    void SetPosition(const LocationsId& id, platform::Vector2 position);
    void SetName(const LocationsId& id, std::string text);
    void SetExpireTime(const LocationsId& id, std::int64_t ticks);
    // Now in ticks plus the row's TimeToRespawn seconds.
    void StartCooldown(const LocationsId& id);
    void ClearCooldown(const LocationsId& id);
    // Marks only when the state differs.
    void SetState(const LocationsId& id, LocationState state);
    // A change to true resets VisitCount; marks even when nothing changed.
    void SetNewSave(const LocationsId& id, bool value);
    void SetEventLocation(const std::optional<LocationsId>& id);
    void SetIsNeedRespawnResourcesLocation(bool value);

    // Setters of run-time values (no save).
    void SetCanEnter(const LocationsId& id, bool value);
    void SetRunValue(const LocationsId& id, std::int32_t value);
    void SetWindowType(LocationEntity& entity, WindowType type);
    void SetWindowParameter(LocationEntity& entity, std::any value);
    // True appends the id (duplicates allowed); false removes its first occurrence.
    void SetNotified(const LocationEntity& entity, bool value);

    bool IsChanged() const { return changed_; }
    // Saves when changed (the per-frame step).
    void Update() override;

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    void MarkChanged() { changed_ = true; }
    void Save();
    // Drops saved records that repeat an id and positions that do not read, logging each.
    void RepairSavedRecords();
    LocationEntity* FindHome() const;
    bool IsCoreAlive() const;

    LocationData data_;
    LocationNotificationData notifications_;
    std::vector<LocationsConfig> configs_;
    std::vector<LocationViewParametersConfig> viewConfigs_;
    std::vector<std::unique_ptr<LocationEntity>> locations_;
    std::map<LocationType, std::vector<LocationEntity*>> byType_;
    std::optional<LocationStaticConfig> staticConfig_;
    bool changed_ = false;
};
HF_TYPE(LocationsModel, "Scripts.Map.MVC.Model.Location.LocationsModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
