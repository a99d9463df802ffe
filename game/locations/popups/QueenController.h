#pragma once
// A creature's idle loop in a location: every 2 s its animator's "explosion"
// is cleared and "move" flips, starting with true. A loop that waits first
// (the spore jack's) makes its first flip 2 s after it starts.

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

    QueenController() = default;

protected:
    explicit QueenController(bool waitsFirst) : waitsFirst_(waitsFirst) {}
    void Start() override;

private:
    platform::Routine Loop();

    platform::WeakRef<platform::Animator> animator_;
    bool waitsFirst_ = false;
};
HF_TYPE(QueenController, "Survival.Locations.QueenController", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
