#pragma once
// The base of the player character and of every enemy: health, the movement
// component, the death event and the operations every character answers.
// The enemies' own rules come with them; this base holds only what the player
// needs of it.

#include <cstdint>
#include <string>

#include "game/player/DamageInfo.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

class CharacterMovementController;

class BaseCharacterController : public platform::Behaviour {
    HF_TYPE_BODY(BaseCharacterController)
public:
    std::int32_t Health = 100;
    std::int32_t TypeId = 0;

    platform::Event<BaseCharacterController&> OnDeath;

    virtual const std::string& CharacterName() const { return name_; }
    virtual void SetName(std::string value) { name_ = std::move(value); }
    virtual CharacterMovementController* MovementController() const { return movement_.Get(); }
    virtual bool IsDead() const;
    virtual bool isPathToPlayerAvailable() const { return true; }
    // The distance to the player's character; 0 for the player itself and
    // while there is no player.
    virtual float DistanceToPlayer() const;
    virtual void OnCompanion(platform::GameObject* /*companion*/) {}
    // Applies the hit; returns the damage taken.
    virtual std::int32_t TakeDamage(const DamageInfo& damage);
    virtual void Die() { RaiseDied(); }
    virtual void ResetHealth() {}
    virtual void ActivateTrail() {}
    virtual void DeactivateTrail() {}
    virtual void Shoot() {}
    virtual void Hit() {}

    platform::NavMeshAgent* Agent() const { return agent_.Get(); }
    platform::Animator* GetAnimator() const { return animator_.Get(); }

    void RaiseDied() { OnDeath(*this); }

protected:
    // The creation, start and destroy steps that derived characters run.
    void Awake() override;

private:
    std::string name_;
    platform::WeakRef<CharacterMovementController> movement_;
    platform::WeakRef<platform::NavMeshAgent> agent_;
    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(BaseCharacterController, "Survival.Characters.BaseCharacterController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BaseCharacterController, Health, TypeId)

} // namespace game
