#pragma once
// What the bunker's lasers share: the beam's shown flag, which only the
// laser's own clips set (their events "SetLazerShown" and "SetLazerHidden"),
// and the one lethal hit per entry of the player into the trigger volume.
// The hit lands the first frame the beam is shown while the player is inside.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Collider;
class GameObject;
} // namespace platform

namespace game {

class LaserBeam : public platform::Behaviour {
    HF_TYPE_BODY(LaserBeam)
public:
    static constexpr const char* kShowState = "ShowLazer";
    static constexpr const char* kHideState = "HideLazer";
    static constexpr int kHitDamage = 100;

    bool BeamShown() const { return shown_; }
    bool AlreadyHit() const { return alreadyHit_; }
    bool CycleRunning() const { return cycle_.IsRunning(); }

    // The beam's visible object, switched with the clip events (optional).
    platform::WeakRef<platform::GameObject> beam;

    // Clip events.
    void SetLazerShown() { SetShown(true); }
    void SetLazerHidden() { SetShown(false); }

    // Stops the cycle and keeps the beam on until RestartCycle.
    void ShowLaser();
    // Ends the running cycle, if any, and starts a new one.
    void RestartCycle();

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Awake() override;
    void Play(const char* state);
    virtual platform::Routine Cycle() = 0;
    // A frame of the hit check with the player inside and the beam off.
    virtual void OnDarkFrame() {}

    bool cycleEnabled_ = true;

private:
    void SetShown(bool shown);
    platform::Routine HitCheck();
    void Hit();

    platform::WeakRef<platform::Animator> animator_;
    platform::RoutineHandle cycle_;
    platform::RoutineHandle hitCheck_;
    bool shown_ = false;
    bool alreadyHit_ = false;
};
HF_TYPE(LaserBeam, "Survival.Hazards.LaserBeam", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
