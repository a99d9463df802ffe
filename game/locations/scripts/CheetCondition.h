#pragma once
// A developer-only object left in a scene: whenever it is enabled it switches
// its own object off, so players never see it.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CheetCondition : public platform::Behaviour {
    HF_TYPE_BODY(CheetCondition)
protected:
    void OnEnable() override;
};
HF_TYPE(CheetCondition, "Survival.Locations.CheetCondition", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
