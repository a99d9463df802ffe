#include "game/actors/base/FallingObject.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void FallingObject::Fall() {
    if (falling_) return;
    falling_ = true;
    StartRoutine(Sink());
}

platform::Routine FallingObject::Sink() {
    co_await platform::WaitSeconds(delay);
    while (sunk_ < depth) {
        // The last frame sinks only what is left, so the body ends exactly `depth` down.
        const float step = std::min(speed * platform::Time::deltaTime(), depth - sunk_);
        GetTransform().SetPosition(GetTransform().Position() - platform::Vector3::Up() * step);
        sunk_ += step;
        co_await platform::NextFrame();
    }
    platform::Destroy(GetGameObject());
}

} // namespace game
