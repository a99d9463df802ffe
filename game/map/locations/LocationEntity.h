#pragma once
// One location of the world map at run time: its saved record (shared with
// LocationData, so writes through the model show here at once), its copies of
// the balance rows, and the values the map recomputes on every start (window
// type and parameter, whether the player may walk there or enter, run cost).
// LocationsModel builds one per LocationsConfig row and owns it for the life of
// the map scene.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/manager/GameManagerTransportController.h"
#include "game/map/locations/LocationRows.h"
#include "game/map/locations/LocationSaveData.h"
#include "game/map/locations/LocationTypes.h"
#include "game/map/travel/PathRows.h"
#include "platform/engine/math/Vector2.h"

namespace game {

// The read-only values of a location's view row; a location without one has
// the empty value (no id, zeros, empty text, None, false).
struct LocationViewParametersEntity {
    LocationsId LocationId;
    std::int32_t Complexity = 0;
    std::int32_t Wood = 0;
    std::int32_t Stone = 0;
    std::int32_t Metal = 0;
    std::int32_t Loot = 0;
    std::string LoadingScreens;
    IndicatorType Indicator = IndicatorType::None;
    bool ShowIfUnavailable = false;
};

// "x;y" with invariant numbers to the two numbers; none for an empty text, a
// text without ";" or a piece that is no number.
std::optional<platform::Vector2> ParseLocationPosition(std::string_view text);
// The text form the model stores: both numbers in the shortest invariant form.
std::string FormatLocationPosition(platform::Vector2 position);

class LocationEntity {
public:
    // `record` must outlive the entity (LocationData owns it).
    LocationEntity(const LocationsConfig& config, LocationSaveData& record,
                   const LocationViewParametersConfig* viewRow);

    const std::string& LocationId() const { return record_->LocationId; }
    std::int64_t ExpireTime() const { return record_->ExpireTime; }
    std::int64_t Cooldown() const { return record_->Cooldown; }
    const std::string& PositionText() const { return record_->PositionText; }
    const std::string& Name() const { return record_->Name; }
    const std::string& ViewName() const { return record_->ViewName; }
    LocationState State() const { return record_->State; }
    bool IsNewSave() const { return record_->IsNewSave; }
    std::int32_t VisitCount() const { return record_->VisitCount; }
    // Writes the record without marking the model changed.
    void SetVisitCount(std::int32_t value) { record_->VisitCount = value; }

    // The ids of the config's Conditions split at ";" (empty pieces kept); none
    // when the text is empty.
    const std::optional<std::vector<std::string>>& Conditions() const { return conditions_; }
    // The map position; (0, 0) while not placed or when the text does not read.
    platform::Vector2 Position() const;

    // For Way the travel options; otherwise the integer Value of the first
    // condition row whose Window is the window type (-1 when none); empty
    // until first set.
    const std::any& WindowParameter() const { return windowParameter_; }
    void SetWindowParameter(std::any value) { windowParameter_ = std::move(value); }
    WindowType GetWindowType() const { return windowType_; }
    // Alone it does not touch IsCanWalk; LocationsModel::SetWindowType keeps both together.
    void SetWindowType(WindowType value) { windowType_ = value; }
    bool IsCanWalk() const { return isCanWalk_; }
    void SetIsCanWalk(bool value) { isCanWalk_ = value; }
    bool IsCanEnter() const { return isCanEnter_; }
    void SetIsCanEnter(bool value) { isCanEnter_ = value; }
    std::int32_t RunValue() const { return runValue_; }
    void SetRunValue(std::int32_t value) { runValue_ = value; }

    const LocationsConfig& Config() const { return config_; }
    const LocationViewParametersEntity& ViewParameters() const { return viewParameters_; }
    game::LocationType GetLocationType() const { return locationType_; }
    // Event, plot and quest sites: their lifetime starts when they appear.
    bool IsSpawnedKind() const;

    // The parameter read as the asked type; another type throws std::bad_any_cast.
    TransportType RequiredVehicle() const;
    std::int32_t RequiredValue() const;
    // The way options of a Way window (empty when the parameter holds none).
    const std::vector<WayPanelParameters>& TravelOptions() const;

    const LocationSaveData& Record() const { return *record_; }
    LocationSaveData& Record() { return *record_; }

private:
    LocationSaveData* record_;
    LocationsConfig config_;
    LocationViewParametersEntity viewParameters_;
    game::LocationType locationType_;
    std::optional<std::vector<std::string>> conditions_;
    std::any windowParameter_;
    WindowType windowType_ = WindowType::None;
    bool isCanWalk_ = false;
    bool isCanEnter_ = false;
    std::int32_t runValue_ = 0;
};

} // namespace game
