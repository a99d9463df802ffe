#include "game/locations/scripts/JackController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace game {

void JackController::Start() {
    animator_ = platform::WeakRef<platform::Animator>(GetComponent<platform::Animator>());
    StartRoutine(Loop());
}

platform::Routine JackController::Loop() {
    static const int explosion = platform::Animator::StringToHash("explosion");
    static const int move = platform::Animator::StringToHash("move");
    const platform::WeakRef<JackController> self(this);
    bool moving = true;
    while (self.Get()) {
        co_await platform::WaitSeconds(kStepSeconds);
        // The object may be gone after the wait.
        if (!self.Get()) break;
        if (platform::Animator* animator = animator_.Get()) {
            animator->SetBool(explosion, false);
            animator->SetBool(move, moving);
        }
        moving = !moving;
    }
}

} // namespace game
