#pragma once
// The balance rows of the world map's locations: one LocationsConfig row per
// location, at most one LocationViewParametersConfig row per location for its
// map view, and the LocationsConditionConfig rows that location conditions
// name. Each table is one JSON array in content/balance, keys as the field
// names, enumerations by name or number.

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/locations/LocationTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

struct LocationsConfig {
    std::int32_t LocationTier = 0;
    std::string LocationId;
    // Fixed grid cell "x;y" (each -6..6), or empty for a random free cell.
    std::string Position;
    game::LocationType LocationType = game::LocationType::CommonLocation;
    // Condition ids joined by ";", or empty.
    std::string Conditions;
    std::string LocationScene;
    std::string LocationPrefabView;
    // Lifetime in seconds: MinTimeDestroy up to MaxTimeDestroy (exclusive; 0 = exactly the minimum).
    std::int32_t MinTimeDestroy = 0;
    std::int32_t MaxTimeDestroy = 0;
    // Cooldown after retirement, seconds.
    std::int32_t TimeToRespawn = 0;
    std::string ParentLocationId;
};
HF_RECORD(LocationsConfig, LocationTier, LocationId, Position, LocationType, Conditions, LocationScene,
          LocationPrefabView, MinTimeDestroy, MaxTimeDestroy, TimeToRespawn, ParentLocationId)
HF_TYPE(LocationsConfig, "Scripts.Map.MVC.Model.Location.LocationsConfig", HF_NO_BASES, .module = "Game")

struct LocationViewParametersConfig {
    std::string LocationId;
    // 1 easy, 2 medium, any other value hard.
    std::int32_t Complexity = 0;
    std::int32_t Wood = 0;
    std::int32_t Stone = 0;
    std::int32_t Metal = 0;
    std::int32_t Loot = 0;
    IndicatorType Indicator = IndicatorType::None;
    std::string LoadingScreens;
    bool ShowIfUnavailable = false;
    std::string IconLocation;
};
HF_RECORD(LocationViewParametersConfig, LocationId, Complexity, Wood, Stone, Metal, Loot, Indicator, LoadingScreens,
          ShowIfUnavailable, IconLocation)
HF_TYPE(LocationViewParametersConfig, "Scripts.Map.MVC.Model.Location.LocationViewParametersConfig", HF_NO_BASES,
        .module = "Game")

struct LocationsConditionConfig {
    std::string ConditionId;
    // "==", "!=", "<", "<=", ">", ">=" or "None".
    std::string Comparer;
    // The number compared with; a quest id for Quest and QuestActive.
    std::int32_t Value = 0;
    LocationConditionType ConditionType = LocationConditionType::Lvl;
    // The location's window type when this condition fails.
    WindowType Window = WindowType::None;
};
HF_RECORD(LocationsConditionConfig, ConditionId, Comparer, Value, ConditionType, Window)
HF_TYPE(LocationsConditionConfig, "Scripts.Map.MVC.Model.Location.LocationsConditionConfig", HF_NO_BASES,
        .module = "Game")

void RegisterLocationBalanceTypes(framework::BalanceTypes& types);

} // namespace game
