/*
 * Drives an endless two-beat animation from a routine that Start launches after looking up the
 * animator, which the loop then reads through a weak reference.
 */
#include "game/locations/popups/QueenController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace game {

void QueenController::Start() {
    animator_ = platform::WeakRef<platform::Animator>(GetComponent<platform::Animator>());
    StartRoutine(Loop());
}

platform::Routine QueenController::Loop() {
    static const int explosion = platform::Animator::StringToHash("explosion");
    static const int move = platform::Animator::StringToHash("move");
    const platform::WeakRef<QueenController> self(this);
    bool moving = true;
    while (self.Get()) {
        // One wait per pass, before or after the step. By default "move" is true at 0 s, false at
        // 2 s and true at 4 s; waiting first shifts these to 2, 4 and 6 s.
        if (waitsFirst_) {
            co_await platform::WaitSeconds(kStepSeconds);
            // The object may be gone after the wait.
            if (!self.Get()) break;
        }
        if (platform::Animator* animator = animator_.Get()) {
            animator->SetBool(explosion, false);
            animator->SetBool(move, moving);
        }
        moving = !moving;
        if (!waitsFirst_) co_await platform::WaitSeconds(kStepSeconds);
    }
}

} // namespace game
