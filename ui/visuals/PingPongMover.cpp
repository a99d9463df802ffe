/*
 * Starts one endless tween from the local position at Start to that position plus the offset; -1
 * repeats without end and Yoyo turns the direction each time.
 */
#include "ui/visuals/PingPongMover.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::visuals {

void PingPongMover::Start() {
    platform::Transform& transform = GetGameObject().GetTransform();
    platform::Tweens::LocalMove(transform, transform.LocalPosition() + offset, duration)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace game::visuals
