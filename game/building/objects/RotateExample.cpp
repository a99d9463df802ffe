/*
 * Starts a routine on each press of Q that turns the target about the pivot a little every frame.
 * The routine tracks the eased fraction already applied and passes only the difference to Turn, so
 * the steps add up to 90 degrees whatever the frame rate.
 */
#include "game/building/objects/RotateExample.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr float kAngle = 90.0f;
constexpr float kSpeed = 4.0f;

void Turn(const platform::WeakRef<platform::GameObject>& target, const platform::WeakRef<platform::GameObject>& pivot,
          float degrees) {
    // Both references are resolved again on every step, so an object destroyed during the turn is
    // never reached.
    platform::GameObject* object = target.Get();
    const platform::GameObject* around = pivot.Get();
    if (!object || !around || degrees == 0.0f) return;
    // The pivot's local position, taken as a world point.
    object->GetTransform().RotateAround(around->GetTransform().LocalPosition(), {0, 1, 0}, degrees);
}

} // namespace

void RotateExample::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Q)) return;
    platform::Log::Info("Q", this);
    StartRoutine(Rotate());
}

platform::Routine RotateExample::Rotate() {
    co_await platform::WaitSeconds(0.0f);
    float progress = 0.0f, applied = 0.0f;
    do {
        progress += platform::Time::deltaTime() * kSpeed;
        const float p = std::clamp(progress, 0.0f, 1.0f);
        // Smoothstep, slow at both ends: p = 0.25 gives 0.0625 * 2.5 = 0.156, about 14 degrees,
        // and p = 0.5 gives exactly half the turn. The clamp on p keeps a long frame from
        // overshooting.
        const float eased = p * p * (3.0f - 2.0f * p);
        Turn(target, pivot, kAngle * (eased - applied));
        applied = eased;
        co_await platform::NextFrame();
    } while (progress < 1.0f);
    if (progress > 1.0f) Turn(target, pivot, kAngle * (1.0f - applied));
}

} // namespace game
