/*
 * Sinks the object with one per-frame routine, which the sinking_ flag lets start only once: at
 * the defaults the body goes down about 1 unit (0.2 per second for 5 seconds) before its object is
 * destroyed.
 */
#include "game/actors/base/CorpseSinker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void CorpseSinker::StartSinking() {
    if (sinking_) return;
    sinking_ = true;
    StartRoutine(Sink());
}

platform::Routine CorpseSinker::Sink() {
    co_await platform::WaitSeconds(delay);
    for (float sunk = 0; sunk < duration; sunk += platform::Time::deltaTime()) {
        GetTransform().SetPosition(GetTransform().Position() -
                                   platform::Vector3::Up() * (speed * platform::Time::deltaTime()));
        co_await platform::NextFrame();
    }
    platform::Destroy(GetGameObject());
}

} // namespace game
