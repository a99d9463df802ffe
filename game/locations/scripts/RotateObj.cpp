#include "game/locations/scripts/RotateObj.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void RotateObj::Update() {
    GetTransform().Rotate(axis, speed * platform::Time::deltaTime(), platform::Space::Self);
}

} // namespace game
