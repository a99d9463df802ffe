#pragma once
// The saved records of the world map's locations: one LocationSaveData per
// location ever built, gathered in LocationData, plus the list of locations
// whose appearance popup was shown and the list of visited locations. Each
// data type is stored as JSON under its full type name.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/map/locations/LocationTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The saved record of one location. LocationEntity reads it through, so a
// write through the model shows through the entity at once.
struct LocationSaveData {
    LocationSaveData() = default;
    LocationSaveData(std::string locationId, std::string viewName)
        : LocationId(std::move(locationId)), ViewName(std::move(viewName)) {}

    std::string LocationId;
    // Ticks of 100 ns of the game clock; 0 = not set.
    std::int64_t ExpireTime = 0;
    // Ticks; -1 = no cooldown.
    std::int64_t Cooldown = -1;
    // Map units "x;y"; empty = not placed.
    std::string PositionText;
    // A localisation key "Destinations_Name/<id>", or a nickname for a neighbour's base.
    std::string Name;
    std::string ViewName;
    LocationState State = LocationState::IsNotActive;
    // The location's content is generated afresh at the next entry.
    bool IsNewSave = true;
    std::int32_t VisitCount = 0;

    friend bool operator==(const LocationSaveData&, const LocationSaveData&) = default;
};
HF_RECORD(LocationSaveData, LocationId, ExpireTime, Cooldown, PositionText, Name, ViewName, State, IsNewSave,
          VisitCount)

struct LocationData {
    std::vector<LocationSaveData> Locations;
    // Ids of locations whose card the player has tapped; each at most once.
    std::vector<std::string> UniqueKeys;
    bool IsNeedRespawnResourcesLocation = true;
    std::optional<std::string> EventLocation;
};
HF_TYPE(LocationData, "Scripts.Map.MVC.Model.Location.LocationData", HF_NO_BASES, .module = "Game")
HF_RECORD(LocationData, Locations, UniqueKeys, IsNeedRespawnResourcesLocation, EventLocation)

struct LocationNotificationData {
    std::vector<std::string> LocationIds;
};
HF_TYPE(LocationNotificationData, "Scripts.Map.MVC.Model.Location.LocationNotificationData", HF_NO_BASES,
        .module = "Game")
HF_RECORD(LocationNotificationData, LocationIds)

struct LocationConditionData {
    // Unique, in the order of first entry.
    std::vector<std::string> VisitedLocations;
};
HF_TYPE(LocationConditionData, "Scripts.Map.MVC.Model.Location.LocationConditionData", HF_NO_BASES,
        .module = "Game")
HF_RECORD(LocationConditionData, VisitedLocations)

} // namespace game
