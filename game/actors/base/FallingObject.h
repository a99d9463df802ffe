#pragma once
// A dead body that sinks into the ground and goes: Fall waits `delay`
// seconds, then lowers the object by `speed` per second until it has sunk
// `depth` in all, and destroys it. A second Fall does nothing. Templates may
// author their own timing; one added in code (a raid location's hunters)
// keeps the defaults: 7 s, then 1.5 units in 30 s.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class FallingObject : public platform::Behaviour {
    HF_TYPE_BODY(FallingObject)
public:
    float delay = 7.0f;
    float speed = 0.05f;
    float depth = 1.5f;

    bool Falling() const { return falling_; }
    float Sunk() const { return sunk_; }
    void Fall();

private:
    platform::Routine Sink();
    bool falling_ = false;
    float sunk_ = 0;
};
HF_TYPE(FallingObject, "Survival.Locations.FallingObject", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FallingObject, delay, speed, depth)

} // namespace game
