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
    // What the location save does for an object it restores with a saved
    // tier (-1: none): the object gets its TieredMob back and the tier's
    // tables and stats, before it is enabled.
    static TieredMob* Restore(platform::GameObject& object, std::int32_t tier);
};
HF_TYPE(TieredMob, "Survival.Mobs.TieredMob", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TieredMob, Tier)

} // namespace game
