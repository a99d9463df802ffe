#pragma once
// The world map's slide to a point: each frame the content closes the part
// elapsed/1 s of the way that is left to the negated target, so it settles
// within about a second. A new start restarts from where the content is.

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace game {

struct MapSlide {
    platform::Vector3 target;
    platform::Vector3 position;  // the content's last set position
    bool moving = false;
    float elapsed = 0;

    void Start(platform::Vector3 to) {
        target = to;
        elapsed = 0;
        moving = true;
    }
    void Step(platform::GameObject* content, float delta);
};

} // namespace game
