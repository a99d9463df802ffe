#pragma once
// The companion body's tuning (content/resources/Companions/CompanionSettings.asset.json).
// Distances are stored plain and read squared where they are compared squared.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct CompanionSettingsValues {
    std::string MovingFlagAnimName = "Moving";
    std::vector<std::string> AttackFlagAnimNames{"Attack1Trigger"};
    float EnemySearchRange = 4;
    float PlayerStopDistance = 1.5f;
    float EnemyStopDistance = 1.25f;
    float PlayerIdleMaxDistance = 3;
    float AttackDistance = 1.5f;
    // Seconds.
    float AttackPeriod = 3;
    float MeleeRotateSpeed = 15;
    // Degrees.
    float AttackAngle = 10;
    // Kept as authored; nothing reads it.
    float WarpDistance = 7.5f;
    // The default never moves; the shipped asset sets the drone's speed.
    float MovementSpeed = 0;

    float PlayerIdleMaxDistanceSqr() const { return PlayerIdleMaxDistance * PlayerIdleMaxDistance; }
    float AttackDistanceSqr() const { return AttackDistance * AttackDistance; }
    std::int64_t AttackPeriodMs() const { return static_cast<std::int64_t>(AttackPeriod * 1000.0f); }
};
HF_RECORD(CompanionSettingsValues, MovingFlagAnimName, AttackFlagAnimNames, EnemySearchRange, PlayerStopDistance,
          EnemyStopDistance, PlayerIdleMaxDistance, AttackDistance, AttackPeriod, MeleeRotateSpeed, AttackAngle,
          WarpDistance, MovementSpeed)

class CompanionSettings : public platform::DataAsset {
    HF_TYPE_BODY(CompanionSettings)
public:
    CompanionSettingsValues values;

    static void RegisterAssetType();
};
HF_TYPE(CompanionSettings, "Survival.Companions.CompanionSettings", HF_BASES(platform::DataAsset), .module = "Game")

} // namespace game
