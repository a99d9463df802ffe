#pragma once
// The tier an object was spawned or restored with; -1 before it has one.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TieredMob : public platform::Behaviour {
    HF_TYPE_BODY(TieredMob)
public:
    std::int32_t Tier = -1;
    // Applies the tier through the scene's tier controller (none: nothing happens).
    void ApplyTier();
};
HF_TYPE(TieredMob, "Survival.Mobs.TieredMob", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TieredMob, Tier)

} // namespace game
