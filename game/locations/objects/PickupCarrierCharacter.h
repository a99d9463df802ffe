#pragma once
// A glass tank on a location: it stands still and holds a pickup (a herb or
// another item) that the player collects only after breaking the glass. The
// tanks of a location take their pickups from the templates in turn. What it
// keeps across visits: the template chosen for its content, whether the glass
// is broken, whether the tank is empty and the tag of its pickup ("Resource"
// once the pickup lies free, when the pickup is saved on its own).
//
// It breaks once: a broken tank ignores further hits. Its object carries a
// movement controller that never walks, which makes it a target of the player.

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/BaseCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MapMarker;

class PickupCarrierCharacter : public BaseCharacterController {
    HF_TYPE_BODY(PickupCarrierCharacter)
public:
    static constexpr const char* kUntagged = "Untagged";
    static constexpr const char* kResource = "Resource";
    static constexpr float kBreakSeconds = 1.5f;

    // Scene fields.
    float soundDelay = 0.6f;
    platform::WeakRef<platform::GameObject> aliveObject;
    platform::WeakRef<platform::Animator> breakingAnimator;
    platform::WeakRef<platform::GameObject> brokenObject;
    std::vector<platform::Prefab*> pickupTemplates;

    // Saved state.
    std::string nameChosenPrefab;
    bool brokenState = false;
    bool isEmptyContainer = false;
    std::string herbTag = kUntagged;

    // "NPCs/" + EnemyId translated, or EnemyId without a translation.
    const std::string& CharacterName() const override;
    // Broken glass is no target.
    bool IsDead() const override { return brokenState; }
    void OnCompanion(platform::GameObject*) override {}
    // The record's damage; 0 once broken.
    std::int32_t TakeDamage(const DamageInfo& damage) override;
    // Breaks the glass, once.
    void Die() override;
    void ResetHealth() override { Health = MaxHealth; }

    platform::GameObject* Pickup() const { return pickup_.Get(); }
    const platform::Prefab* ChosenTemplate() const { return chosen_; }

    // The next template every tank without a saved choice takes.
    static std::size_t& RotationIndex();

protected:
    void OnStarted() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const platform::Prefab* ChooseTemplate();
    void CreatePickup(const platform::Prefab& chosen);
    void MakePickupCollectable();
    void ListenToPickup();
    void OnPickedUp();
    void Unregister();
    platform::Routine ShowBroken();
    platform::Routine PlayBreakingSound();

    platform::WeakRef<MapMarker> ownMarker_;
    platform::WeakRef<MapMarker> pickupMarker_;
    platform::WeakRef<platform::GameObject> pickup_;
    const platform::Prefab* chosen_ = nullptr;
    platform::Connection pickedUp_;
    mutable std::string localisedName_;
};
HF_TYPE(PickupCarrierCharacter, "Survival.Characters.PickupCarrierCharacter", HF_BASES(BaseCharacterController),
        .module = "Game")
HF_RECORD_DERIVED(PickupCarrierCharacter, BaseCharacterController, soundDelay, aliveObject, breakingAnimator,
                  brokenObject, pickupTemplates, nameChosenPrefab, brokenState, isEmptyContainer, herbTag)

} // namespace game
