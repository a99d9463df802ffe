#pragma once
// A fixed-rhythm laser: shown for 5 s, hidden for 3 s, for as long as it
// exists. A boss fight can freeze it on (ShowLaser) and set it going again
// (RestartCycle).

#include "game/locations/hazards/LaserBeam.h"
#include "platform/codec/Record.h"

namespace game {

class LaserTrap : public LaserBeam {
    HF_TYPE_BODY(LaserTrap)
public:
    static constexpr float kShowSeconds = 5.0f;
    static constexpr float kHideSeconds = 3.0f;

    bool cycleEnabled = true;

protected:
    void Start() override;
    platform::Routine Cycle() override;
};
HF_TYPE(LaserTrap, "Survival.Hazards.LaserTrap", HF_BASES(LaserBeam), .module = "Game")
HF_RECORD(LaserTrap, cycleEnabled, beam)

} // namespace game
