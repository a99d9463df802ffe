#pragma once
// The contract of an attack a melee creature may start instead of its ordinary
// one: it tells whether it is ready, starts and stops, and raises
// OnSpecialAttackCompleted when its animation ends (the "SpecialCompleted"
// event). The concrete attacks derive from it; this base is never ready.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class EnemyCharacter;

class SpecialAttack : public platform::Behaviour {
    HF_TYPE_BODY(SpecialAttack)
public:
    float cooldown = 5.0f;

    platform::Event<> OnSpecialAttackCompleted;

    bool InProgress() const { return inProgress_; }
    float TimeSinceCompletion() const { return sinceCompletion_; }

    virtual bool IsReady() const { return false; }
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    // Animation event: the move ended.
    virtual void SpecialCompleted();

    void Awake() override;
    void Update() override;

protected:
    EnemyCharacter* Enemy() const { return enemy_.Get(); }
    void SetInProgress(bool value) { inProgress_ = value; }

private:
    float sinceCompletion_ = 0;
    bool inProgress_ = false;
    platform::WeakRef<EnemyCharacter> enemy_;
};
HF_TYPE(SpecialAttack, "Survival.Enemies.SpecialAttack", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SpecialAttack, cooldown)

} // namespace game
