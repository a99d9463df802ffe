#pragma once
// A creature's idle loop in a location: every 2 s its animator's "explosion"
// is cleared and "move" flips, starting with true.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
} // namespace platform

namespace game {

class QueenController : public platform::Behaviour {
    HF_TYPE_BODY(QueenController)
public:
    static constexpr float kStepSeconds = 2;

protected:
    void Start() override;

private:
    platform::Routine Loop();

    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(QueenController, "Survival.Locations.QueenController", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
