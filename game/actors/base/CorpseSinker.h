#pragma once
// The least of the corpse sinker: a dead body that sinks into the ground and
// goes. It lowers its object by `speed` per second for `duration` seconds
// after StartSinking, then destroys it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CorpseSinker : public platform::Behaviour {
    HF_TYPE_BODY(CorpseSinker)
public:
    float delay = 10.0f;
    float speed = 0.2f;
    float duration = 5.0f;

    bool Sinking() const { return sinking_; }
    void StartSinking();

private:
    platform::Routine Sink();
    bool sinking_ = false;
};
HF_TYPE(CorpseSinker, "Survival.Locations.CorpseSinker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CorpseSinker, delay, speed, duration)

} // namespace game
