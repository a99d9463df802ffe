#pragma once
// A drive-through teleport: a body tagged "Car" that enters comes out at the
// exit, facing the exit's way, and a car with a rigid body keeps its speed
// (at most 20) along the exit's forward axis.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class Transform;
} // namespace platform

namespace game {

class TeleportMobileRun : public platform::Behaviour {
    HF_TYPE_BODY(TeleportMobileRun)
public:
    static constexpr float kMaxSpeed = 20.0f;

    // Scene settings.
    platform::WeakRef<platform::Transform> exit;

    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(TeleportMobileRun, "Survival.Traps.TeleportMobileRun", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TeleportMobileRun, exit)

} // namespace game
