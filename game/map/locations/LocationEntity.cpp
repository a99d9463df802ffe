/*
 * Converts "x;y" text to a vector and back, and gives the map a run-time view of one location over
 * its saved record. The constructor copies the config and view rows but keeps only a pointer to
 * the record, so Position() parses whatever text the record holds at each call. The window readers
 * unpack one shared std::any, so which of them may be called depends on the type last set.
 */
#include "game/map/locations/LocationEntity.h"

#include "platform/runtime/Text.h"

namespace game {

std::optional<platform::Vector2> ParseLocationPosition(std::string_view text) {
    const auto split = text.find(';');
    if (text.empty() || split == std::string_view::npos) return std::nullopt;
    // Pieces after a second ";" are not read.
    std::string_view second = text.substr(split + 1);
    // "3;-2;9" leaves "-2;9" after the first split and "-2" here, giving (3, -2).
    if (const auto more = second.find(';'); more != std::string_view::npos) second = second.substr(0, more);
    float x = 0;
    float y = 0;
    if (!platform::TryParseFloat(text.substr(0, split), x) || !platform::TryParseFloat(second, y)) return std::nullopt;
    return platform::Vector2(x, y);
}

std::string FormatLocationPosition(platform::Vector2 position) {
    return platform::FloatToRoundTrip(position.x) + ";" + platform::FloatToRoundTrip(position.y);
}

LocationEntity::LocationEntity(const LocationsConfig& config, LocationSaveData& record,
                               const LocationViewParametersConfig* viewRow)
    : record_(&record), config_(config), locationType_(config.LocationType) {
    if (viewRow) {
        viewParameters_.LocationId = viewRow->LocationId;
        viewParameters_.Complexity = viewRow->Complexity;
        viewParameters_.Wood = viewRow->Wood;
        viewParameters_.Stone = viewRow->Stone;
        viewParameters_.Metal = viewRow->Metal;
        viewParameters_.Loot = viewRow->Loot;
        viewParameters_.LoadingScreens = viewRow->LoadingScreens;
        viewParameters_.Indicator = viewRow->Indicator;
        viewParameters_.ShowIfUnavailable = viewRow->ShowIfUnavailable;
    }
    // An empty text leaves conditions_ without a value instead of holding one empty id.
    if (!config.Conditions.empty()) {
        std::vector<std::string> ids;
        std::string_view rest = config.Conditions;
        for (;;) {
            const auto split = rest.find(';');
            // With no ";" left, split is npos and substr takes the whole rest, so the last piece
            // is stored before the loop ends. "a;;b" gives "a", "" and "b".
            ids.emplace_back(rest.substr(0, split));
            if (split == std::string_view::npos) break;
            rest.remove_prefix(split + 1);
        }
        conditions_ = std::move(ids);
    }
}

platform::Vector2 LocationEntity::Position() const {
    // A record placed at exactly "0;0" gives the same result as an unplaced one; PositionText()
    // tells them apart.
    return ParseLocationPosition(record_->PositionText).value_or(platform::Vector2(0, 0));
}

bool LocationEntity::IsSpawnedKind() const {
    return locationType_ == LocationType::EventLocation || locationType_ == LocationType::PlotLocation ||
           locationType_ == LocationType::QuestLocation;
}

TransportType LocationEntity::RequiredVehicle() const {
    // The pointer form of any_cast yields null on another type, so a stored integer falls through
    // to the cast below, which throws if the value is neither.
    if (const auto* vehicle = std::any_cast<TransportType>(&windowParameter_)) return *vehicle;
    return static_cast<TransportType>(std::any_cast<std::int32_t>(windowParameter_));
}

std::int32_t LocationEntity::RequiredValue() const { return std::any_cast<std::int32_t>(windowParameter_); }

const std::vector<WayPanelParameters>& LocationEntity::TravelOptions() const {
    // Static, so the returned reference stays valid when no options are held. Otherwise the
    // reference points into windowParameter_ and ends with the next SetWindowParameter.
    static const std::vector<WayPanelParameters> none;
    const auto* options = std::any_cast<std::vector<WayPanelParameters>>(&windowParameter_);
    return options ? *options : none;
}

} // namespace game
