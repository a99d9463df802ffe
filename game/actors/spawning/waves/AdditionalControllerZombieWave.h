#pragma once
// A zombie of a home wave: it runs the melee creature's own step, heads for
// the wave's target, chases a player in its search range, and wrecks the
// walls it bumps into (a strike of 7 every 1.5 s while it touches one, slowed
// to 0.3 meanwhile). Within 5 of the target, or within 20 of it while the
// player is more than 50 away, it despawns. Its WaveUnit counts it out of the
// wave once.
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class WallModelSet;
class ZombieWaveControl;

class AdditionalControllerZombieWave : public MeleeEnemyAI {
    HF_TYPE_BODY(AdditionalControllerZombieWave)
public:
    static constexpr float kDespawnDistance = 5.0f;
    static constexpr float kFarDespawnDistance = 20.0f;
    static constexpr float kFarPlayerDistance = 50.0f;
    static constexpr float kWallSpeed = 0.3f;
    static constexpr float kWallDamage = 7.0f;
    static constexpr float kWallStrikeSeconds = 1.5f;

    float attackDistance = 2.0f;

    float TargetDistance() const { return targetDistance_; }
    bool TouchingWall() const { return touchingWall_; }
    bool SlowedByWall() const { return slowedByWall_; }
    float Speed() const { return speed_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void GoToTarget();
    void Despawn();
    void StopWallRoutine();
    platform::Routine CollideWithWall();
    bool PlayerDead() const;

    platform::WeakRef<ZombieWaveControl> waveControl_;
    platform::WeakRef<WallModelSet> wall_;
    platform::WeakRef<platform::GameObject> wallObject_;
    platform::RoutineHandle wallRoutine_;
    platform::Vector3 targetPosition_;
    float targetDistance_ = 0;
    float speed_ = 1;
    bool touchingWall_ = false;
    bool slowedByWall_ = false;
};
HF_TYPE(AdditionalControllerZombieWave, "Survival.Enemies.AdditionalControllerZombieWave", HF_BASES(MeleeEnemyAI),
        .module = "Game")
HF_RECORD_DERIVED(AdditionalControllerZombieWave, MeleeEnemyAI, attackDistance)

// The wave zombie's character: its attack lands only within the controller's
// attack distance of a living player.
class InheritorCharController : public EnemyCharacter {
    HF_TYPE_BODY(InheritorCharController)
public:
    void Hit() override;
};
HF_TYPE(InheritorCharController, "Survival.Characters.InheritorCharController", HF_BASES(EnemyCharacter),
        .module = "Game")
HF_RECORD_DERIVED(InheritorCharController, EnemyCharacter)

} // namespace game
