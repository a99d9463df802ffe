// The player character's poses at home: the building pose it holds while the
// building window is open, and sleep.

#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

const int kBlueprintTrigger = platform::Animator::StringToHash("BlueprintTrigger");
const int kInteracting = platform::Animator::StringToHash("Interacting");
const int kStartSleep = platform::Animator::StringToHash("StartSleep");
const int kSetSleeping = platform::Animator::StringToHash("SetSleeping");
const int kStopSleep = platform::Animator::StringToHash("StopSleep");

// An object that no longer exists is skipped, so callers need no check of their own.
void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

} // namespace

void PlayerMainCharacterController::StartBuilding() {
    // Does nothing when no auto collect runs. Otherwise it also sets a living character idle,
    // which is the state the routine below waits for.
    StopAuto("Player");
    interactionFlag_ = false;
    // A second call replaces a wait still pending, so two routines never compete for the pose.
    if (buildingRoutine_.IsRunning()) StopRoutine(buildingRoutine_);
    buildingRoutine_ = StartRoutine(BuildingRoutine());
}

platform::Routine PlayerMainCharacterController::BuildingRoutine() {
    // The pose waits for the character to stand still (a walk or a swing ends first).
    for (;;) {
        // Fetched again on each pass, because the component may go away between frames. The wait
        // has no time limit and ends only with the pose or when the routine is stopped.
        PlayerMovementController* movement = movement_.Get();
        if (movement && movement->State() == CharacterState::Idle) {
            // ToggleSneak flips the state, so without the check a standing character would start
            // to sneak.
            if (movement->IsSneaking()) movement->ToggleSneak();
            Show(buildingTool, true);
            if (platform::Animator* animator = GetAnimator()) {
                animator->SetTrigger(kBlueprintTrigger);
                animator->SetBool(kInteracting, true);
            }
            Show(weaponObject_, false);
            buildingPose_ = true;
            platform::Log::Info("[PlayerMainCharacterController] building pose", this);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

void PlayerMainCharacterController::StopBuilding() {
    // A pending wait must end first, or the character could take the pose after building was
    // stopped. The resets below run even if the pose was never reached.
    if (buildingRoutine_.IsRunning()) StopRoutine(buildingRoutine_);
    Show(buildingTool, false);
    if (platform::Animator* animator = GetAnimator()) animator->SetBool(kInteracting, false);
    buildingPose_ = false;
    ResetAttack();
}

// The lock is set even without an animator and lasts until StopSleep; meanwhile StartAuto refuses
// to begin a run.
void PlayerMainCharacterController::StartSleep() {
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kStartSleep);
    SetControlsLocked(true);
}

void PlayerMainCharacterController::SetSleeping() {
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kSetSleeping);
    SetControlsLocked(true);
}

void PlayerMainCharacterController::StopSleep() {
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kStopSleep);
    SetControlsLocked(false);
}

} // namespace game
