/*
 * Counts a use up over several frames and completes it only while its target is still the current
 * one. StartInteraction sets the target and starts the routine, which compares itself with target_
 * on each pass, so changing the target is enough to cancel.
 */
#include "game/locations/interactables/InteractionController.h"

#include <limits>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/engine/Time.h"

namespace game {

platform::Event<InteractableObject*>& InteractionController::TargetChanged() {
    static platform::Event<InteractableObject*> event;
    return event;
}

platform::Event<float>& InteractionController::ProgressChanged() {
    static platform::Event<float> event;
    return event;
}

void InteractionController::SetTarget(InteractableObject* target) {
    target_ = target;
    TargetChanged()(target);
}

// Cancel followed at once by a start on the same object gets past this check, as target_ is null
// by then. The old routine must therefore be stopped below, or it would find its target current
// again and complete early.
void InteractionController::StartInteraction(InteractableObject* target) {
    if (target == target_.Get()) return;
    // Only the current target's routine may complete.
    if (running_.IsRunning()) StopRoutine(running_);
    // Set before the routine starts, because a routine whose target is not current ends at once.
    SetTarget(target);
    if (!target) return;
    running_ = StartRoutine(InteractionProgress(target, target->InteractionTime()));
}

// With a time of 1 and frames of 0.4, the reports are 0.4, 0.8 and 1.2, and the pass after that
// completes; a report can thus exceed 1.
platform::Routine InteractionController::InteractionProgress(platform::WeakRef<InteractableObject> target,
                                                              float time) {
    float elapsed = 0;
    for (;;) {
        if (time <= 0 ? elapsed > 0 : elapsed > time) break;
        // Cancelled, or the target is gone: end without completing.
        if (!target.Get() || target_.Get() != target.Get()) co_return;
        if (time <= 0) {
            // No time to count: the one report is unbounded, and the next frame completes.
            elapsed = 1;
            ProgressChanged()(std::numeric_limits<float>::infinity());
        } else {
            elapsed += platform::Time::deltaTime();
            ProgressChanged()(elapsed / time);
        }
        co_await platform::NextFrame();
    }
    // The loop leaves before its own cancel check, so the target is checked once more.
    if (InteractableObject* done = target.Get(); done && target_.Get() == done) Complete(*done);
}

void InteractionController::Complete(InteractableObject& target) {
    target.Interact();
    SetTarget(nullptr);
    running_ = {};
}

} // namespace game
