#pragma once
// Runs one timed use of one interactable: counts the target's InteractionTime
// up by the game-time delta each frame, reports elapsed / time through the
// static ProgressChanged, and when the time is over calls the target's
// Interact. The events are static so the progress widget follows "the"
// running use without a reference to the controller.
//
// Only the current target's routine may complete: a new StartInteraction stops
// the running one first (otherwise the old target would complete and the new
// one be dropped). A time of 0 or less reports 1, never infinity, and then
// completes.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InteractableObject;

class InteractionController : public platform::Behaviour {
    HF_TYPE_BODY(InteractionController)
public:
    static platform::Event<InteractableObject*>& TargetChanged();
    static platform::Event<float>& ProgressChanged();

    // None when idle, or when the target has been destroyed.
    InteractableObject* Target() const { return target_.Get(); }
    void SetTarget(InteractableObject* target);

    // Nothing when the target is already the current one.
    void StartInteraction(InteractableObject* target);
    void Cancel() { SetTarget(nullptr); }
    bool Running() const { return running_.IsRunning(); }

private:
    platform::Routine InteractionProgress(platform::WeakRef<InteractableObject> target, float time);
    void Complete(InteractableObject& target);

    platform::WeakRef<InteractableObject> target_;
    platform::RoutineHandle running_;
};
HF_TYPE(InteractionController, "Survival.Interactables.InteractionController", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
