/*
 * Runs a living creature's side of a fight. Start-up gathers its components, subscribes to the
 * player's death, places the blood effect and gives the animator its speed and walk. Blows come in
 * through TakeDamage, which cuts them by armour, lowers Health and calls Die() when it falls below
 * 1; the creature's own blows go out when the attack animation calls Hit() or HitD().
 * DamageAttempted and DamageDealt add up over those strikes and travel with the BattleEndedSignal.
 * The AI and the blood effect are weak references tested before use, so a creature may lack them.
 */
#include "game/actors/character/EnemyCharacter.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/locations/hud/MapMarker.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryManager.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Prefab.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
const int kAttackSpeedHash = platform::Animator::StringToHash("AttackSpeedMultiplayer");
const int kMovingPatternHash = platform::Animator::StringToHash("MovingPattern");
const int kIdleHash = platform::Animator::StringToHash("Idle");
const int kIdleChangeHash = platform::Animator::StringToHash("IdleChangeTrigger");

// Depth first: a child's whole subtree is searched before its next sibling, so the first match in
// that order wins. The root's own name is not tested.
platform::Transform* FindChild(platform::Transform& root, std::string_view name) {
    for (platform::Transform* child : root.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (platform::Transform* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}
} // namespace

// The cut is rounded, not the remainder: at armour 50, damage 5 gives a cut of 2.5, rounded to 2,
// and damage 7 a cut of 3.5, rounded to 4, so both leave 3. Armour 200 counts as 95, and 100
// damage then still leaves 5.
std::int32_t EnemyCharacter::DamageThroughArmour(std::int32_t armour, std::int32_t damage) {
    const std::int32_t a = std::clamp(armour, 0, kMaxArmour);
    const float cut = static_cast<float>(a) / 100.0f * static_cast<float>(damage);
    return damage - platform::Mathf::RoundToInt(cut);
}

CharacterMovementController* EnemyCharacter::MovementController() const {
    // A restored corpse's AI is on its way out.
    return restoredCorpse_ ? nullptr : ai_.Get();
}

void EnemyCharacter::Awake() {
    // Looked up before the base Awake, so MovementController() can already answer if it is asked
    // from there.
    ai_ = GetComponent<MeleeEnemyAI>();
    mapMarker_ = GetComponent<MapMarker>();
    miniMapMarker_ = GetComponent<MiniMapMarker>();
    NpcCharacterBase::Awake();
}

void EnemyCharacter::OnEnable() { FollowPlayerDeath(); }

void EnemyCharacter::FollowPlayerDeath() {
    // Called from both OnEnable and OnStarted; this test keeps the second call from subscribing
    // twice.
    if (playerDeath_.Connected()) return;
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        playerDeath_ = player->OnDeath.Connect([this](BaseCharacterController&) { OnPlayerDied(); });
}

void EnemyCharacter::OnDisable() { playerDeath_ = platform::Connection(); }

void EnemyCharacter::OnPlayerDied() {
    if (MeleeEnemyAI* ai = ai_.Get()) ai->IsAggressive = false;
}

void EnemyCharacter::OnStarted() {
    NpcCharacterBase::OnStarted();
    FollowPlayerDeath();  // the player may have come after this creature was enabled
    PlaceBlood();
    ShowWounds(true);
    if (platform::Animator* animator = GetAnimator()) {
        if (HasAnimatorParameter(kAttackSpeedHash)) animator->SetFloat(kAttackSpeedHash, AttackSpeed);
        // The upper bound is passed one higher so the last pattern can be drawn; a creature with a
        // single pattern keeps the controller's own value.
        if (movingPatterns > 1 && HasAnimatorParameter(kMovingPatternHash))
            animator->SetInteger(kMovingPatternHash, platform::Random::Range(1, movingPatterns + 1));
    }
    StartRoutine(CalculateDistanceToPlayer());
    if (LocationSettings* location = LocationSettings::Instance()) Armor += location->EnemyArmorBonus;
}

void EnemyCharacter::PlaceBlood() {
    // A point set in the scene wins over the search by name. The blood_ test below keeps a second
    // call from adding another effect.
    if (!bloodPoint) bloodPoint = FindChild(GetTransform(), "BloodPoint");
    platform::Transform* point = bloodPoint.Get();
    if (!point || blood_) return;
    const platform::Prefab* blood = nullptr;
    try {
        blood = platform::Resources::Load<platform::Prefab>("Blood");
    } catch (const platform::InvalidOperationError&) {
        // No content bound (a bare test world): the creature bleeds unseen.
    }
    if (!blood) return;
    if (platform::GameObject* made = platform::Instantiate(*blood, point)) {
        made->GetTransform().SetLocalPosition(platform::Vector3());
        blood_ = made->GetComponent<platform::ParticleSystem>();
    }
}

void EnemyCharacter::OnCompanion(platform::GameObject* companion) {
    if (MeleeEnemyAI* ai = ai_.Get()) ai->Companion = companion;
}

// Judged by what the player has equipped at the moment of the blow, not by anything in the
// DamageInfo. An empty weapon slot, or no inventory at all, counts as leaving no wounds.
bool EnemyCharacter::WeaponLeavesWounds() const {
    const InventoryManager* inventory = InventoryManager::Current();
    const auto* weapon = inventory ? inventory->GetEquippedItem(EquipmentSlotKind::Weapon) : nullptr;
    if (!weapon) return false;
    const std::uint32_t id = weapon->ID();
    return std::find(std::begin(kWoundlessWeapons), std::end(kWoundlessWeapons), id) == std::end(kWoundlessWeapons);
}

std::int32_t EnemyCharacter::TakeDamage(const DamageInfo& damage) {
    // Death happens once: the blow that killed was the last one to count.
    if (died_ || restoredCorpse_) return 0;
    if (platform::ParticleSystem* blood = blood_.Get()) blood->Play();
    const std::int32_t taken = DamageThroughArmour(Armor, damage.damage);
    Health -= taken;
    // The wound record grows by the damage left after armour, and only for blows of type Hit;
    // other damage lowers Health without marking the body.
    if (damage.type == DamageType::Hit && WeaponLeavesWounds()) {
        TakenDamageFromHit += taken;
        ShowWounds(true);
    }
    // Die() sets Health to 0, but the full blow is still shown and returned: with Health 10, a
    // blow of 30 after armour reports 30.
    if (Health < 1) {
        Die();
        ShowDeathWounds();
    } else {
        PlayHurtSound();
        if (MeleeEnemyAI* ai = ai_.Get()) ai->IsAggressive = true;
    }
    FloatingTextController::Show("-" + std::to_string(taken), GetTransform(), damage.isSneaking, damage.isPlayer);
    return taken;
}

void EnemyCharacter::Hit() { HitD(Damage); }

void EnemyCharacter::HitD(std::int32_t damage) {
    const MeleeEnemyAI* ai = ai_.Get();
    if (ai && ai->State() == CharacterState::Dead) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    const CharacterMovementController* playerMovement = player->Movement();
    if (playerMovement && playerMovement->State() == CharacterState::Dead) return;
    PlayAttackSound();
    // Counted before the reach test, so a swing that misses raises DamageAttempted but not
    // DamageDealt. A distance equal to hitReach is already a miss.
    DamageAttempted += damage;
    const float distance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    if (distance >= hitReach) return;
    DamageInfo hit;
    hit.damage = damage;
    hit.type = DamageType::Hit;
    hit.source = EnemyId;
    const std::int32_t taken = player->TakeDamage(hit);
    DamageDealt += taken;
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " strikes the player for " + std::to_string(damage) +
                            " (" + std::to_string(taken) + " taken)",
                        this);
    // Radiation follows any strike within reach, even one whose damage was wholly absorbed. The
    // section is tested first because Stats() is asked for only where the manager has it.
    if (radiationPerHit != 0)
        if (GameManager* manager = GameManager::Instance();
            manager && manager->HasSection(typeid(GameManagerStatsController))) {
            GameManagerStatsController& stats = manager->Stats();
            stats.SetRadiation(stats.Radiation() + radiationPerHit, true);
        }
    // The player was not dead at the check above, so being dead here means this blow killed, and
    // the defeat is published once.
    if (playerMovement && playerMovement->State() == CharacterState::Dead)
        if (framework::EventManager* bus = PlayerBus())
            bus->Publish(BattleEndedSignal(EnemyId, BattleEndedSignal::kDefeat, DamageAttempted, DamageDealt));
}

void EnemyCharacter::HitDMessage(const platform::MessageArg& argument) {
    // The damage may arrive as an int or a float; a float is cut toward zero, 7.9 becoming 7, and
    // an argument of another type does nothing.
    if (const int* damage = std::get_if<int>(&argument)) HitD(*damage);
    else if (const float* value = std::get_if<float>(&argument)) HitD(static_cast<std::int32_t>(*value));
}

void EnemyCharacter::IdleCompleted() {
    const MeleeEnemyAI* ai = ai_.Get();
    platform::Animator* animator = GetAnimator();
    if (!ai || ai->State() != CharacterState::Idle || !animator || animator->IsInTransition(0) ||
        !HasAnimatorParameter(kIdleHash))
        return;
    // The variant is set before the trigger so the transition it starts reads the new number. An
    // idleVariants of 0 is treated as 1.
    animator->SetInteger(kIdleHash, platform::Random::Range(1, std::max(idleVariants, 1) + 1));
    animator->SetTrigger(kIdleChangeHash);
}

} // namespace game
