#pragma once
// A developer cheat on a character: while its kill flag is set, the next
// frame deals 1000 damage of type None from "Killer" to the player character
// or the creature on its object, and clears the flag.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class Kill : public platform::Behaviour {
    HF_TYPE_BODY(Kill)
public:
    static constexpr std::int32_t kDamage = 1000;
    static constexpr const char* kSource = "Killer";

    // Scene setting, set by hand while playing.
    bool kill = false;

protected:
    void Update() override;
};
HF_TYPE(Kill, "Survival.Locations.Kill", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(Kill, kill)

} // namespace game
