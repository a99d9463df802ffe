#pragma once
// A balance row: a weapon and one ammunition item it takes.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A weapon and one ammunition item it takes.
struct AmmunitionConfig {
    std::uint32_t WeaponId = 0;
    std::uint32_t AmmoId = 0;
};
HF_RECORD(AmmunitionConfig, WeaponId, AmmoId)
HF_TYPE(AmmunitionConfig, "game.AmmunitionConfig", HF_NO_BASES)

} // namespace game
