#pragma once
// The base of the player character and of every fighting character on a
// location: the configuration block (health, armour, reward, hit damage,
// attack speed, start position), current health, the death event, the entry in
// the location's enemy registry, and the routine that keeps the length of the
// navigation path to the player, which the melee AI reads to notice the player
// and the player reads to choose a target.
//
// The player's character overrides the start and keeps none of this but health.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/items/DamageInfo.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/nav/NavPathSearch.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CharacterMovementController;

class BaseCharacterController : public platform::Behaviour {
    HF_TYPE_BODY(BaseCharacterController)
public:
    static constexpr float kUnreachable = std::numeric_limits<float>::max();

    // Configuration block (object templates; the mob balance overwrites
    // MaxHealth, Armor, Experience, Damage and AttackSpeed).
    std::int32_t TypeId = 0;
    // The mob kind's balance id; -1 when the template sets none (the
    // object's MobBalanceApplier then tells it).
    std::int32_t MobId = -1;
    std::string EnemyId;
    std::string DisplayName;
    std::int32_t MaxHealth = 100;
    std::int32_t Armor = 0;
    std::int32_t Experience = 10;
    std::int32_t Damage = 0;
    float AttackSpeed = 1.0f;
    // Zero: the position found at start is kept here.
    platform::Vector3 StartPosition;

    std::int32_t Health = 100;
    // The fight since this character last spotted the player.
    std::int32_t DamageAttempted = 0;
    std::int32_t DamageDealt = 0;
    // Melee damage taken (the wound display; kept in the saved NPC record).
    std::int32_t TakenDamageFromHit = 0;
    // Start restores full health unless a restore set the health.
    bool ResetHealthOnStart = true;

    platform::Event<BaseCharacterController&> OnDeath;

    virtual const std::string& CharacterName() const { return name_; }
    virtual void SetName(std::string value) { name_ = std::move(value); }
    virtual CharacterMovementController* MovementController() const { return movement_.Get(); }
    // A hostile creature: while a live one is on the location, the location is
    // not cleared.
    virtual bool IsEnemyCreature() const { return false; }
    // No movement controller, or a dead one.
    virtual bool IsDead() const;
    virtual bool isPathToPlayerAvailable() const;
    // The length of the navigation path to the player as the distance routine
    // keeps it (kUnreachable until computed or when out of reach). A character
    // that runs no routine answers the straight-line distance (0 for the player
    // itself and while there is no player).
    virtual float DistanceToPlayer() const;
    virtual void OnCompanion(platform::GameObject* /*companion*/) {}
    // The base changes nothing and returns the record's damage.
    virtual std::int32_t TakeDamage(const DamageInfo& damage);
    // Raises OnDeath, then leaves the location's registry.
    virtual void Die();
    virtual void ResetHealth() {}
    virtual void ActivateTrail() {}
    virtual void DeactivateTrail() {}
    virtual void Shoot() {}
    virtual void Hit() {}

    // A restore sets the saved health before start, which then keeps it.
    void SetHealth(std::int32_t value) {
        Health = value;
        ResetHealthOnStart = false;
    }
    const platform::NavMeshPath& PathToPlayer() const { return pathToPlayer_; }
    void SetDistanceToPlayer(float value) { distanceToPlayer_ = value; }
    bool KeepsDistance() const { return keepsDistance_; }

    platform::NavMeshAgent* Agent() const { return agent_.Get(); }
    platform::NavMeshObstacle* Obstacle() const { return obstacle_.Get(); }
    platform::Animator* GetAnimator() const { return animator_.Get(); }

    void RaiseDied() { OnDeath(*this); }

    // kUnreachable below two corners, else the summed corner-to-corner lengths.
    static float PathLength(const platform::NavMeshPath& path);
    // How long the distance routine waits before its next pass: 0.25 s without
    // a melee AI; a frame (0) once it spotted the player; else d / 25, but
    // 0.25 s when that is below 0.25 or d is 0.
    static float DistanceWait(bool meleeAI, bool spotted, float straightDistance);

protected:
    void Awake() override;
    void Start() override { OnStarted(); }
    void OnDestroy() override;
    // Distance, health, start position and registration; subclasses call it first.
    virtual void OnStarted();
    bool HasAnimatorParameter(int nameHash) const;
    // Not the player's character, and has a movement controller.
    bool IsRegistrable() const;
    // Keeps DistanceToPlayer and PathToPlayer until the character is dead.
    platform::Routine CalculateDistanceToPlayer();
    // The same for characters that stand still: the path to the player every
    // 0.25 s, every 0.75 s while the player is more than 25 away by path.
    platform::Routine StationaryCalculateDistanceToPlayer();
    // One pass of that routine: starts the search of the path to the player
    // (false without a player), and once it has ended keeps its result and
    // returns the wait before the next pass.
    bool BeginDistanceToPlayer();
    float FinishDistanceToPlayer();
    // The stationary pass: keeps the searched path and its length.
    void KeepPathToPlayer();

private:
    std::string name_;
    float distanceToPlayer_ = kUnreachable;
    bool keepsDistance_ = false;
    platform::NavMeshPath pathToPlayer_;
    // Shares the frame's path-finding budget with the location's other searches.
    platform::NavPathSearch search_;
    bool meleeAI_ = false;
    bool spotted_ = false;
    float straightDistance_ = 0;
    platform::WeakRef<CharacterMovementController> movement_;
    platform::WeakRef<platform::NavMeshAgent> agent_;
    platform::WeakRef<platform::NavMeshObstacle> obstacle_;
    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(BaseCharacterController, "Survival.Characters.BaseCharacterController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BaseCharacterController, Health, TypeId, EnemyId, DisplayName, MaxHealth, Armor, Experience, Damage,
          AttackSpeed, StartPosition, TakenDamageFromHit, ResetHealthOnStart, MobId)

} // namespace game
