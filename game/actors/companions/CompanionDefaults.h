#pragma once
// The fixed tuning of the timed companion; times are milliseconds.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"

namespace game {

struct CompanionDefaults {
    // Lifetime one companion errand takes (5 minutes).
    std::int32_t InteractionConsume = 300000;
    // The companion's name, and the source of its hits.
    std::string Name = "Drone";
    float HP = 80;
    // One activation (30 minutes).
    std::int64_t Lifetime = 1800000;
    float Damage = 5;
    std::int32_t Armor = 65;
    // The least lifetime an errand leaves (5 seconds).
    std::int64_t MinTicksRemainingAfterConsume = 5000;
};
HF_RECORD(CompanionDefaults, InteractionConsume, Name, HP, Lifetime, Damage, Armor, MinTicksRemainingAfterConsume)

} // namespace game
