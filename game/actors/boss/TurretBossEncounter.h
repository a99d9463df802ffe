#pragma once
// The turret boss's entry trigger. Once the battle is unlocked and while the
// boss lives, the player's first step into its volume in a scene plays the
// camera show (the boss opens its body, then its weapons) and then hands over
// to the boss's battle. The show takes 14.8 s from the step.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Collider;
} // namespace platform

namespace game {

class FollowTarget;
class TurretBossCharacterController;

class TurretBossEncounter : public platform::Behaviour {
    HF_TYPE_BODY(TurretBossEncounter)
public:
    static constexpr const char* kUnlockKey = "StartTurretBossBattle";
    static constexpr const char* kDeadKey = "TurretBossDead";

    platform::WeakRef<TurretBossCharacterController> boss;
    platform::WeakRef<platform::GameObject> showObject;
    platform::WeakRef<platform::GameObject> hudObject;

    bool BattleUnlocked() const { return unlocked_; }
    bool BossDead() const { return bossDead_; }
    bool ShowStarted() const { return started_; }
    bool ShowRunning() const { return encounter_.IsRunning(); }

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine BattleEncounter();

    platform::WeakRef<platform::Animator> showAnimator_;
    platform::WeakRef<FollowTarget> cameraFollow_;
    platform::RoutineHandle encounter_;
    bool unlocked_ = false;
    bool bossDead_ = false;
    bool started_ = false;
};
HF_TYPE(TurretBossEncounter, "Survival.Enemies.TurretBossEncounter", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TurretBossEncounter, boss, showObject, hudObject)

} // namespace game
