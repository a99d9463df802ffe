#pragma once
// An animal that can be hunted (a deer): it never fights back, runs away when
// a player who is not sneaking comes within 5.5 or when it is hurt, and dies
// once, leaving a corpse to search. Its death pays no experience and publishes
// no fight or kill event; only the NPCs' quest slots count it.

#include <cstdint>

#include "game/actors/character/NpcCharacterBase.h"
#include "platform/animation/AnimatorController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class FleeMovementController;
class MapMarker;
class MiniMapMarker;

class PassiveCreature : public NpcCharacterBase {
    HF_TYPE_BODY(PassiveCreature)
public:
    // A player nearer than this (straight line) who is not sneaking scares it.
    static constexpr float kScareDistance = 5.5f;

    platform::AnimatorController* corpseAnimatorController = nullptr;

    // The flee controller; none once it lies as a restored corpse.
    CharacterMovementController* MovementController() const override;
    FleeMovementController* Flee() const { return flee_.Get(); }
    bool HasDied() const { return died_; }

    void OnCompanion(platform::GameObject*) override {}
    // The record's damage, no armour; it runs. A dead animal takes none (0).
    std::int32_t TakeDamage(const DamageInfo& damage) override;
    // Runs once; later calls change nothing.
    void Die() override;
    void ResetHealth() override { Health = MaxHealth; }
    void RestoreAsCorpse() override;
    // Its animations' attack events do nothing.
    void Hit() override {}
    void Shoot() override {}

protected:
    void Awake() override;
    void OnStarted() override;
    void Update() override;

private:
    // Runs from the player, when there is one.
    void FleeFromPlayer();

    platform::WeakRef<FleeMovementController> flee_;
    platform::WeakRef<MapMarker> mapMarker_;
    platform::WeakRef<MiniMapMarker> miniMapMarker_;
    bool died_ = false;
    bool restoredCorpse_ = false;
};
HF_TYPE(PassiveCreature, "Survival.Characters.PassiveCreature", HF_BASES(NpcCharacterBase), .module = "Game")
HF_RECORD_DERIVED(PassiveCreature, NpcCharacterBase, corpseAnimatorController)

} // namespace game
