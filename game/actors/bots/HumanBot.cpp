/*
 * Carries the bot's side of a fight: damage it takes through its armour, damage it deals when a
 * clip calls Hit or Shoot, and the poses of its weapon. The AI on the same object supplies state
 * and player distance, and the bot answers by clearing the animator's attack flag. DamagePlayer
 * keeps running totals of damage tried and dealt, which go out in the battle-ended signal when a
 * blow or shot kills the player.
 */
#include "game/actors/bots/HumanBot.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/bots/HumanBotAI.h"
#include "game/actors/effects/EnemyAudioController.h"
#include "game/core/GameClock.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryItemBase.h"
#include "game/player/IWeaponHitFeedback.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
const int kIdleHash = platform::Animator::StringToHash("Idle");
const int kIdleChangeHash = platform::Animator::StringToHash("IdleChangeTrigger");
const int kAttackingHash = platform::Animator::StringToHash("Attacking");
constexpr float kMinArmourFactor = 0.2f;
constexpr int kIdleVariants = 5;

// A player without a movement controller counts as alive.
bool PlayerDead(const PlayerMainCharacterController& player) {
    const CharacterMovementController* movement = player.Movement();
    return movement && movement->State() == CharacterState::Dead;
}
} // namespace

float HumanBot::ArmourFactor(std::int32_t armour) {
    if (armour == 0) return 1.0f;
    const float f = 1.0f - (21.523f * std::log(static_cast<float>(armour)) - 9.3826f) / 100.0f;
    // A negative armour has no logarithm: it counts as none.
    if (std::isnan(f)) return 1.0f;
    // Armour 10 gives about 0.60, so 50 damage becomes 30. Armour 1 comes out at 1.09 and is cut
    // to 1; from 64 up the curve falls below 0.2 and the floor holds, so armour never stops more
    // than four fifths before rounding.
    return std::clamp(f, kMinArmourFactor, 1.0f);
}

// Rounding can remove a small hit entirely: at the 0.2 floor, 2 damage gives 0.4 and becomes 0.
std::int32_t HumanBot::DamageThroughArmour(std::int32_t armour, std::int32_t damage) {
    return platform::Mathf::RoundToInt(ArmourFactor(armour) * static_cast<float>(damage));
}

void HumanBot::Awake() {
    EnemyCharacter::Awake();
    botAI_ = GetComponent<HumanBotAI>();
}

void HumanBot::OnDestroy() {
    // The bot's own copies die with it; the corpse keeps fresh ones.
    for (auto& item : equipment_)
        if (InventoryItemBase* live = item.Get()) platform::Destroy(*live);
    equipment_.clear();
    EnemyCharacter::OnDestroy();
}

// Overwrites info.damage with the reduced value, so the caller must pass a copy it can spare.
std::int32_t HumanBot::TakeHit(DamageInfo& info) {
    if (platform::ParticleSystem* blood = BloodEffect()) blood->Play();
    info.damage = DamageThroughArmour(Armor, info.damage);
    return info.damage;
}

void HumanBot::ShowDamage(std::int32_t taken) {
    FloatingTextController::Show("-" + std::to_string(taken), GetTransform(), false, false);
}

std::int32_t HumanBot::TakeDamage(const DamageInfo& damageInfo) {
    // Death happens once: a corpse takes nothing.
    if (HasDied() || IsRestoredCorpse()) return 0;
    DamageInfo info = damageInfo;
    const std::int32_t taken = TakeHit(info);
    // The amount is not capped by the health left: a bot with 5 health that takes 30 ends at -25,
    // and 30 is both shown and returned.
    Health -= taken;
    if (Health < 1)
        Die();
    else if (EnemyAudioController* audio = GetComponent<EnemyAudioController>())
        audio->PlayHurtSound();
    ShowDamage(taken);
    return taken;
}

void HumanBot::ResetHealth() {
    // A reset does not fill the health but draws it from the upper part of the range. The lower
    // bound is truncated: for MaxHealth 125 it is 87, from 87.5.
    Health = platform::Random::Range(static_cast<int>(0.7f * static_cast<float>(MaxHealth)), MaxHealth);
}

// False means there was no living player to strike; true says nothing about how much damage got
// through. DamageAttempted grows by the full damage, DamageDealt by what the player's TakeDamage
// returns.
bool HumanBot::DamagePlayer(DamageType type) {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || PlayerDead(*player)) return false;
    DamageAttempted += damage;
    DamageInfo info;
    info.damage = damage;
    info.type = type;
    info.source = EnemyId;
    DamageDealt += player->TakeDamage(info);
    return true;
}

bool HumanBot::LineToPlayerClear(float playerDistance) const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return false;
    const platform::Vector3 origin = GetTransform().Position() + platform::Vector3::Up() * kEyeHeight;
    // Taken between the two positions, not from the eye, so the ray runs parallel to that line at
    // eye height.
    const platform::Vector3 direction = player->GetTransform().Position() - GetTransform().Position();
    platform::RaycastHit hit;
    // The ray ends at attackRange, so an obstacle farther away is not seen and the line counts as
    // clear. Trigger volumes do not block it.
    if (!platform::Physics::Raycast(origin, direction, &hit, attackRange, platform::Physics::AllLayers,
                                    platform::QueryTriggerInteraction::Ignore))
        return true;
    // The player's own body is the target, not a blocker.
    if (hit.collider && hit.collider->GetTransform().IsChildOf(player->GetTransform())) return true;
    // An obstacle behind the player does not block: with the player at 2, a wall at 3 leaves the
    // line clear and one at 1.5 does not.
    return hit.distance >= playerDistance;
}

// The blow lands without a range test. Distance and line of sight are checked afterwards and
// decide only whether the attack flag stays set for another blow.
void HumanBot::Hit() {
    if (HasDied()) return;
    if (!DamagePlayer(DamageType::Hit)) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // DamagePlayer succeeds only on a living player, so dead here means that this blow killed, and
    // the signal below goes out for that blow alone.
    const bool dead = PlayerDead(*player);
    HumanBotAI* ai = botAI_.Get();
    // Without an AI the distance is 0, which makes any obstacle count as lying behind the player.
    const float distance = ai ? ai->PlayerDistance : 0.0f;
    // The blow has landed; the next one waits for a player still in reach.
    if (dead || distance > attackRange + kRangeSlack || !LineToPlayerClear(distance))
        if (platform::Animator* animator = GetAnimator()) animator->SetBool(kAttackingHash, false);
    if (dead) {
        if (framework::EventManager* bus = PlayerBus())
            bus->Publish(BattleEndedSignal(EnemyId, BattleEndedSignal::kDefeat, DamageAttempted, DamageDealt));
        // The ambush reads it in the time service's Unix milliseconds.
        PrefsX::SetLong(kPlayerKilledBotKey, GameClock::NowStatic());
    }
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->OnHit(true);
}

// Unlike Hit, it measures the distance itself and tests it before the damage, so a shot out of
// range changes no totals and gives the weapon no feedback.
void HumanBot::Shoot() {
    if (HasDied()) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || PlayerDead(*player)) return;
    const float distance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    if (distance > attackRange + kRangeSlack) return;  // out of range: a miss
    DamagePlayer(DamageType::Shoot);
    if (PlayerDead(*player))
        if (framework::EventManager* bus = PlayerBus())
            bus->Publish(BattleEndedSignal(EnemyId, BattleEndedSignal::kDefeat, DamageAttempted, DamageDealt));
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->OnHit(false);
}

void HumanBot::IdleCompleted() {
    const HumanBotAI* ai = botAI_.Get();
    platform::Animator* animator = GetAnimator();
    if (!ai || ai->State() != CharacterState::Idle || !animator || animator->IsInTransition(0)) return;
    // The variant is set before the trigger so that the change it starts already sees the new
    // number. Each parameter is checked first, since a model's animator may lack it.
    if (HasAnimatorParameter(kIdleHash)) animator->SetInteger(kIdleHash, platform::Random::Range(0, kIdleVariants));
    if (HasAnimatorParameter(kIdleChangeHash)) animator->SetTrigger(kIdleChangeHash);
}

IWeaponHitFeedback* HumanBot::WeaponFeedback() const {
    platform::GameObject* weapon = weaponObject_.Get();
    if (!weapon) return nullptr;
    // Searched on each call, so a changed weapon object needs no update here. The first component
    // that implements the interface wins; a bot with no weapon object gets null, and callers skip
    // the feedback.
    for (platform::Component* component : weapon->GetComponentsInChildren<platform::Component>(true))
        if (auto* feedback = dynamic_cast<IWeaponHitFeedback*>(component)) return feedback;
    return nullptr;
}

void HumanBot::Aim() {
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->MoveToAimPose();
}

void HumanBot::Relax() {
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->MoveToRelaxPose();
}

} // namespace game
