#pragma once
// A creature's waiting loop in a location: after every 2 s its animator's
// "explosion" is cleared and "move" is switched on, then after 2 s more both
// are off again, for as long as the object lives.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
} // namespace platform

namespace game {

class JackController : public platform::Behaviour {
    HF_TYPE_BODY(JackController)
public:
    static constexpr float kStepSeconds = 2;

protected:
    void Start() override;

private:
    platform::Routine Loop();

    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(JackController, "Survival.Locations.JackController", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
