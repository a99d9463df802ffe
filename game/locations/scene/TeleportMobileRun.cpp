/*
 * Teleports a tagged object to the exit and redirects its velocity, so it leaves moving forwards
 * whatever way it came in.
 */
#include "game/locations/scene/TeleportMobileRun.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"

namespace game {

void TeleportMobileRun::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& car = other.GetGameObject();
    platform::Transform* to = exit.Get();
    if (!to || !car.CompareTag("Car")) return;
    car.GetTransform().SetPositionAndRotation(to->Position(), to->Rotation());
    if (auto* body = car.GetComponent<platform::Rigidbody>()) {
        // Only the magnitude is kept: a car entering at 35 leaves at 20, one at 12 keeps its 12.
        const float speed = std::min(body->Velocity().Magnitude(), kMaxSpeed);
        body->SetVelocity(to->Forward() * speed);
    }
    platform::Log::Info("[Traps] " + car.Name() + " drives out of the teleport", this);
}

} // namespace game
