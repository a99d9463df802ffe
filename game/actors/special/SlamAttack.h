#pragma once
// A telegraphed ground slam. Started by the creature's AI, it shows its
// warning area (the sprite fading in over a second) and fires the slam's
// animator trigger; the clip's "SlamPerformed" event is the impact, where a
// player closer than the damage radius is hit, and its "SpecialCompleted"
// event ends the move and restarts the cooldown. Stopping it (the creature
// died) hides everything without completing, so a late impact does nothing.

#include <cstdint>
#include <vector>

#include "game/actors/ai/SpecialAttack.h"
#include "platform/codec/Record.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Collider;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace platform

namespace game {

class BaseCharacterController;

class SlamAttack : public SpecialAttack {
    HF_TYPE_BODY(SlamAttack)
public:
    static constexpr const char* kDamageSource = "Slam";
    static constexpr float kWarningFadeSeconds = 1.0f;

    platform::WeakRef<platform::GameObject> warningObject;
    platform::WeakRef<platform::SpriteRenderer> warningSprite;
    platform::WeakRef<platform::ParticleSystem> slamParticles;
    platform::WeakRef<platform::GameObject> impactObject;
    std::int32_t damage = 0;
    float triggerDistance = 5;
    float damageRadius = 5;
    // 1 and 2 pick the clip's trigger; any other value fires none.
    std::int32_t animationIndex = 1;

    // The animator trigger an index fires; null for none.
    static const char* TriggerFor(std::int32_t index);

    bool IsReady() const override;
    void StartAttack() override;
    void StopAttack() override;
    void SpecialCompleted() override;
    // Animation event: the moment of impact.
    void SlamPerformed();

    // The player characters inside the slam's trigger volume.
    std::vector<BaseCharacterController*> CharactersInside() const;

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    platform::Routine Fade(float from, float to, float duration);

    platform::WeakRef<platform::Animator> animator_;
    platform::RoutineHandle fade_;
    std::vector<platform::WeakRef<BaseCharacterController>> inside_;
};
HF_TYPE(SlamAttack, "Survival.Enemies.SlamAttack", HF_BASES(SpecialAttack), .module = "Game")
HF_RECORD_DERIVED(SlamAttack, SpecialAttack, warningObject, warningSprite, slamParticles, impactObject, damage,
                  triggerDistance, damageRadius, animationIndex)

// The second kind of slam a scene may place: the same fields and behaviour.
class SlamAttackVariant : public SlamAttack {
    HF_TYPE_BODY(SlamAttackVariant)
};
HF_TYPE(SlamAttackVariant, "Survival.Enemies.SlamAttackVariant", HF_BASES(SlamAttack), .module = "Game")
HF_RECORD_DERIVED(SlamAttackVariant, SlamAttack)

}  // namespace game
