#pragma once
// The world map's location ids and the enumerations its records store by
// number: what kind a location is, what its window offers, whether it is on
// the map, its marker, and which player value a condition compares.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codec/EnumNames.h"

namespace game {

enum class LocationType : std::int32_t {
    CommonLocation = 0,
    EventLocation = 1,
    PlayerLocation = 2,
    ResourcesLocation = 3,
    FloorLocation = 4,
    PlotLocation = 5,
    QuestLocation = 6,
};
HF_ENUM(LocationType, CommonLocation, EventLocation, PlayerLocation, ResourcesLocation, FloorLocation, PlotLocation,
        QuestLocation)

enum class WindowType : std::int32_t {
    None = 0,
    NoneClick = 1,
    Lvl = 2,
    Vehicle = 3,
    RadioLvl = 4,
    RaiderQuest = 5,
    RaiderWave = 6,
    Way = 7,
};
HF_ENUM(WindowType, None, NoneClick, Lvl, Vehicle, RadioLvl, RaiderQuest, RaiderWave, Way)

enum class LocationState : std::int32_t { IsActive = 0, NotClickable = 1, IsNotActive = 2 };
HF_ENUM(LocationState, IsActive, NotClickable, IsNotActive)

enum class IndicatorType : std::int32_t {
    None = 0,
    Home = 1,
    Warning = 2,
    Stay = 3,
    Die = 4,
    Neighbor = 5,
    ZombieWave = 6,
    RaiderWave = 7,
};
HF_ENUM(IndicatorType, None, Home, Warning, Stay, Die, Neighbor, ZombieWave, RaiderWave)

enum class LocationConditionType : std::int32_t {
    Lvl = 0,
    Vehicle = 1,
    RadioLvl = 2,
    RaiderQuest = 3,
    ZombieWave = 4,
    PlotQuest = 5,
    Quest = 6,
    QuestActive = 7,
    CurrentEnergy = 8,
};
HF_ENUM(LocationConditionType, Lvl, Vehicle, RadioLvl, RaiderQuest, ZombieWave, PlotQuest, Quest, QuestActive,
        CurrentEnergy)

// Numbers a table may hold that name no value of the enumeration.
template <class E>
bool IsNamedValue(E value) {
    return platform::EnumNames<E>::Name(value).has_value();
}

// A location id. Converts from and to text; equality is ordinal text equality.
struct LocationsId {
    std::string Id;

    LocationsId() = default;
    LocationsId(std::string id) : Id(std::move(id)) {}
    LocationsId(std::string_view id) : Id(id) {}
    LocationsId(const char* id) : Id(id) {}
    operator const std::string&() const { return Id; }
    const std::string& Text() const { return Id; }

    friend bool operator==(const LocationsId&, const LocationsId&) = default;

    // Ids the game's code names; "HomeLocation" is the fallback wherever an id
    // does not resolve.
    static constexpr std::string_view HomeLocation = "HomeLocation";
    static constexpr std::string_view LuckyJoe = "LuckyJoe";
    static constexpr std::string_view GrumpyEd = "GrumpyEd";
    static constexpr std::string_view RaidersEvent = "RaidersEvent";
    static constexpr std::string_view Raider = "Raider";
    static constexpr std::string_view HumanitarianAssistance = "HumanitarianAssistance";
    static constexpr std::string_view PlaneCrash = "PlaneCrash";
    static constexpr std::string_view CarAccident = "CarAccident";
    static constexpr std::string_view Vendor = "Vendor";
    static constexpr std::string_view MilitaryBunker = "MilitaryBunker";
    static constexpr std::string_view TheVillagOfOilWorkers = "TheVillagOfOilWorkers";
    static constexpr std::string_view RadarStationsCenter = "RadarStationsCenter";
    static constexpr std::string_view Graveyard = "Graveyard";
    static constexpr std::string_view Suburbs = "Suburbs";
    static constexpr std::string_view TheLastShelter = "TheLastShelter";
    static constexpr std::string_view GhostForest = "GhostForest";
    static constexpr std::string_view Estacada = "Estacada";
    static constexpr std::string_view OppenstoneCript = "OppenstoneCript";
    static constexpr std::string_view Pinery = "Pinery";
    static constexpr std::string_view FarForest = "FarForest";
    // Its first letter is the Cyrillic capital Es (U+0421), as the map's tables spell it.
    static constexpr std::string_view CharredForest = "\u0421harredForest";
    static constexpr std::string_view HighRidge = "HighRidge";
    static constexpr std::string_view ValleyOfStones = "ValleyOfStones";
    static constexpr std::string_view Adventurer = "Adventurer";
    static constexpr std::string_view FarCliffs = "FarCliffs";
};

} // namespace game

template <>
struct std::hash<game::LocationsId> {
    std::size_t operator()(const game::LocationsId& id) const noexcept { return std::hash<std::string>{}(id.Id); }
};
