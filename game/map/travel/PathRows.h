#pragma once
// How a trip over the world map is priced: the manner of travel, one balance
// row per manner (seconds and cost per map unit with their bounds), and the
// figures a calculation gives back.

#include <cstdint>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Stay: the player is at a location; Walk, Run and Drive: a trip is under way.
enum class MoveType : std::int32_t { None = 0, Stay = 1, Walk = 2, Run = 3, Drive = 4 };
HF_ENUM(MoveType, None, Stay, Walk, Run, Drive)

// Read-only view of a pricing row.
class IPathConfig {
public:
    virtual ~IPathConfig() = default;
    virtual game::MoveType GetTypeMove() const = 0;
    virtual float GetTimeCoefficient() const = 0;
    virtual std::int32_t GetTimeMin() const = 0;
    virtual std::int32_t GetTimeMax() const = 0;
    virtual float GetValueCoefficient() const = 0;
    virtual std::int32_t GetValueMin() const = 0;
    virtual std::int32_t GetValueMax() const = 0;
};

struct CalculateWayConfig : IPathConfig {
    game::MoveType TypeMove = game::MoveType::None;
    // Seconds of travel per map unit, and the bounds of the time in seconds.
    float TimeCoefficient = 0;
    std::int32_t TimeMin = 0;
    std::int32_t TimeMax = 0;
    // Cost per map unit (0: the move is free), and the bounds of the cost.
    float ValueCoefficient = 0;
    std::int32_t ValueMin = 0;
    std::int32_t ValueMax = 0;

    game::MoveType GetTypeMove() const override { return TypeMove; }
    float GetTimeCoefficient() const override { return TimeCoefficient; }
    std::int32_t GetTimeMin() const override { return TimeMin; }
    std::int32_t GetTimeMax() const override { return TimeMax; }
    float GetValueCoefficient() const override { return ValueCoefficient; }
    std::int32_t GetValueMin() const override { return ValueMin; }
    std::int32_t GetValueMax() const override { return ValueMax; }
};
HF_RECORD(CalculateWayConfig, TypeMove, TimeCoefficient, TimeMin, TimeMax, ValueCoefficient, ValueMin, ValueMax)
HF_TYPE(CalculateWayConfig, "Scripts.Map.MVC.Model.Path.CalculateWayConfig", HF_NO_BASES, .module = "Game")

struct PathParameters {
    // Energy for a run, fuel for a drive (also computed for a walk).
    std::int32_t Value = 0;
    // Ticks of 100 ns.
    std::int64_t Time = 0;
    // The remaining distance the figures are for, in map units.
    float Distance = 0;
};

// One way option of a location's window.
struct WayPanelParameters {
    std::int32_t Value = 0;
    std::int64_t Time = 0;
    MoveType Type = MoveType::None;
    // The trip ends before the destination disappears.
    bool IsCanMove = false;
    friend bool operator==(const WayPanelParameters&, const WayPanelParameters&) = default;
};

} // namespace game
