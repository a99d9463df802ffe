#pragma once
// A pulsing scale: while running, the scale ping-pongs over game time between
// the bottom scale and the top one, resting at the top for half of each cycle
// (the speed setting is also the top scale). Stopping puts the scale back to one.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

class PulseScale : public platform::Behaviour {
    HF_TYPE_BODY(PulseScale)
public:
    float speed = 1.5f;       // speed and top scale
    float halfPeriod = 2.0f;  // length of the ping-pong
    float bottomScale = 0.7f;

    void StartPulse() { running_ = true; }
    void StopPulse();
    bool Running() const { return running_; }
    // The scale at a game time.
    float ScaleAt(float time) const;
    void Update() override;

private:
    bool running_ = false;
};
HF_TYPE(PulseScale, "Survival.UI.PulseScale", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PulseScale, speed, halfPeriod, bottomScale)

}  // namespace game::hud
