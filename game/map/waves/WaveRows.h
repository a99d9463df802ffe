#pragma once
// Waves: things that move across the world map from one location to another
// over a span of real time (the player's trip, a raider band, a zombie horde).
// The scripted waves and their conditions are balance rows; running waves are
// saved records, so they keep moving while the game is closed.

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/locations/LocationTypes.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// What moves, for the views.
enum class WaveKind : std::int32_t { Zombie = 0, Raider = 1, PlayerWalk = 2, PlayerRun = 3, PlayerCar = 4 };
HF_ENUM(WaveKind, Zombie, Raider, PlayerWalk, PlayerRun, PlayerCar)

struct LocationWaveConfig {
    // Unique in the table.
    std::string WaveID;
    std::string LocationStart;
    std::string LocationEnd;
    WaveKind Model = WaveKind::Zombie;
    // Seconds.
    std::int64_t TimeWave = 0;
    // WaveConditionConfig ids joined by ";", all of which must hold; empty: always.
    std::string ConditionsID;
    IndicatorType Indicator = IndicatorType::None;
};
HF_RECORD(LocationWaveConfig, WaveID, LocationStart, LocationEnd, Model, TimeWave, ConditionsID, Indicator)
HF_TYPE(LocationWaveConfig, "Scripts.Map.MVC.Model.Wave.LocationWaveConfig", HF_NO_BASES, .module = "Game")

struct WaveConditionConfig {
    std::string ConditionId;
    LocationConditionType ConditionType = LocationConditionType::Lvl;
    // "==", "!=", "<", "<=", ">", ">=" or "None".
    std::string Comparer;
    std::int32_t Value = 0;
};
HF_RECORD(WaveConditionConfig, ConditionId, ConditionType, Comparer, Value)
HF_TYPE(WaveConditionConfig, "Scripts.Map.MVC.Model.Wave.WaveConditionConfig", HF_NO_BASES, .module = "Game")

// The saved record of one running wave (fields in stored order).
struct WaveSaveData {
    WaveSaveData() = default;
    WaveSaveData(std::string waveId, std::string start, std::string end, WaveKind model, std::int64_t timeStart,
                 std::int64_t timeEnd, float valueStart)
        : WaveId(std::move(waveId)), LocationStart(std::move(start)), LocationEnd(std::move(end)), Model(model),
          TimeEnd(timeEnd), TimeStart(timeStart), ValueStart(valueStart) {}

    // "PlayerMove" for the player's trip, else the row's WaveID.
    std::string WaveId;
    std::string LocationStart;
    std::string LocationEnd;
    WaveKind Model = WaveKind::Zombie;
    // Ticks of 100 ns since 1970.
    std::int64_t TimeEnd = 0;
    std::int64_t TimeStart = 0;
    // Fraction of the way already covered when the wave started.
    float ValueStart = 0;

    friend bool operator==(const WaveSaveData&, const WaveSaveData&) = default;
};
HF_RECORD(WaveSaveData, WaveId, LocationStart, LocationEnd, Model, TimeEnd, TimeStart, ValueStart)

struct LocationWaveData {
    // In the order the waves were added.
    std::vector<WaveSaveData> Waves;
};
HF_TYPE(LocationWaveData, "Scripts.Map.MVC.Model.Wave.LocationWaveData", HF_NO_BASES, .module = "Game")
HF_RECORD(LocationWaveData, Waves)

// What a wave view is given, one per wave.
struct WaveParameters {
    std::string WaveId;
    platform::Vector2 PosStart;
    platform::Vector2 PosEnd;
    std::int64_t TimerStart = 0;
    std::int64_t TimerEnd = 0;
    WaveKind Model = WaveKind::Zombie;
    IndicatorType Indicator = IndicatorType::None;
    float ValueStart = 0;
};

} // namespace game
