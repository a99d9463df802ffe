/*
 * Runs the turret as two coroutines. SearchTarget normally passes once per fixed update, stores
 * what FindTarget picks in target_, and calls StartShooting or StopShooting; StartShooting
 * launches TurrelShoot, which fires one shot at candidate_ and then waits out the fire interval.
 * The flag shooting_ links the two: while it is set, no second shot starts and the running one is
 * not cancelled. OnEnable has to record the head's start pose before the search begins, since
 * aiming restores it after each look. Die sets dead_, which shuts off further damage, and stops
 * the search.
 */
#include "game/actors/turrets/TurretDefenseController.h"

#include <string>

#include "game/actors/turrets/StationaryMovementController.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
const int kDeadHash = platform::Animator::StringToHash("Dead");
const int kAttackHash = platform::Animator::StringToHash("Attack");

// Brings an angle into the range from 0 up to but not including 360: -90 becomes 270, 360 becomes
// 0, 725 becomes 5.
float Wrap360(float degrees) {
    while (degrees < 0) degrees += 360.0f;
    while (degrees >= 360.0f) degrees -= 360.0f;
    return degrees;
}
} // namespace

std::function<std::optional<bool>()>& TurretDefenseController::BuildingMode() {
    static std::function<std::optional<bool>()> hook;
    return hook;
}

void TurretDefenseController::Awake() {
    BaseCharacterController::Awake();
    ResetHealth();
    ownAnimator_ = GetComponent<platform::Animator>();
    StartRoutine(CalculateDistanceToPlayer());
}

void TurretDefenseController::OnEnable() {
    if (platform::Transform* turning = head.Get()) {
        const platform::Vector3 e = turning->EulerAngles();
        startAngles_ = platform::Vector3(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z));
        startLocalRotation_ = turning->LocalRotation();
    }
}

void TurretDefenseController::OnStarted() {
    BaseCharacterController::OnStarted();
    searchStopped_ = false;
    if (GetGameObject().Tag() != kTurretTag)
        if (LocationSettings* settings = LocationSettings::Instance()) settings->UnregisterEnemy(*this);
    // searchStarted_ is not cleared again, so a repeated call cannot put a second search loop
    // beside the first.
    if (!searchStarted_) {
        searchStarted_ = true;
        searchRoutine_ = StartRoutine(SearchTarget());
    }
    if (platform::AudioSource* source = audioSource.Get())
        source->outputAudioMixerGroup = &platform::AudioMixer::Main().Sound();
}

// Turns the head to the target only to read its local yaw, then undoes the turn. Folding makes
// both sides alike: 350 becomes 10, and 10 stays 10. The head must be set; FindTarget checks that
// first.
float TurretDefenseController::FoldedYawTo(const BaseCharacterController& target) {
    platform::Transform& turning = *head.Get();
    turning.LookAt(target.GetTransform().Position());
    float yaw = Wrap360(turning.LocalEulerAngles().y);
    if (yaw > 180.0f) yaw = 360.0f - yaw;
    turning.SetLocalRotation(startLocalRotation_);
    return yaw;
}

// Takes the first match in registry order, not the nearest. candidate_ is written before the arc
// test, so after a null result it may still hold an enemy that was in range but outside the arc.
BaseCharacterController* TurretDefenseController::FindTarget() {
    aimAngles_ = startAngles_;
    const LocationSettings* settings = LocationSettings::Instance();
    if (!settings || !head.Get()) return nullptr;
    const platform::Vector3 from = head->Position();
    // Copied: a hit further on may change the registry.
    const auto entries = settings->Enemies();
    for (const auto& entry : entries) {
        BaseCharacterController* enemy = entry.Get();
        if (!enemy) continue;
        if (platform::Vector3::Distance(from, enemy->GetTransform().Position()) > static_cast<float>(range)) continue;
        candidate_ = enemy;
        platform::Log::Info("HaveTArget: " + enemy->GetGameObject().Name(), this);
        const float yaw = FoldedYawTo(*enemy);
        // The limit is exclusive: a local yaw of 340 folds to 20 and is engaged, 338 folds to 22
        // and is not.
        if (yaw < kArcDegrees) {
            aimAngles_.y = yaw;
            return enemy;
        }
    }
    return nullptr;
}

platform::Routine TurretDefenseController::SearchTarget() {
    while (true) {
        if (searchStopped_) co_return;
        const LocationSettings* settings = LocationSettings::Instance();
        if (!settings) {
            searchStopped_ = true;
            platform::Log::Error(kNoLocationMessage, this);
            co_return;
        }
        if (settings->Enemies().empty()) {
            co_await platform::WaitSeconds(1.0f);
            co_await platform::WaitFixedUpdate();
            continue;
        }
        if (dead_) {
            co_await platform::WaitFixedUpdate();
            continue;
        }
        target_ = FindTarget();
        BaseCharacterController* target = target_.Get();
        if (target && target->Health >= 1) {
            // Three answers are possible: an unlinked hook or a missing value counts as closed, so
            // only a definite true holds the fire.
            const std::optional<bool> building = BuildingMode() ? BuildingMode()() : std::nullopt;
            if (!building.value_or(false)) StartShooting();
        } else {
            StopShooting();
        }
        // Each pass through the loop must suspend somewhere; a path without an await would spin
        // and never give control back.
        co_await platform::WaitFixedUpdate();
    }
}

void TurretDefenseController::StartShooting() {
    BaseCharacterController* target = target_.Get();
    if (BuildingMode() && BuildingMode()().has_value() && target)
        platform::Log::Info("Shoot:_" + target->GetGameObject().Name(), this);
    // The search calls this on each pass with a living target, so this guard is what limits the
    // rate to one shot per interval.
    if (shooting_ || !target) return;
    if (platform::Transform* turning = head.Get()) turning->LookAt(target->GetTransform().Position());
    shootingRoutine_ = StartRoutine(TurrelShoot());
}

void TurretDefenseController::StopShooting() {
    // A shot in its wait is left to finish, because TurrelShoot clears shooting_ itself; stopping
    // it there would leave the flag set and block later shots. A routine with the flag already
    // down, as after a dead candidate, can be cancelled.
    if (!shooting_ && shootingRoutine_.IsRunning()) StopRoutine(shootingRoutine_);
    if (!shooting_) shootingRoutine_ = platform::RoutineHandle();
    if (platform::GameObject* go = attackAnimatorObject.Get())
        if (platform::Animator* animator = go->GetComponent<platform::Animator>()) animator->SetBool(kAttackHash, false);
}

platform::Routine TurretDefenseController::TurrelShoot() {
    // The head keeps its start pitch and roll and faces the target's yaw.
    if (platform::Transform* turning = head.Get()) {
        const platform::Vector3 facing = turning->EulerAngles();
        turning->SetEulerAngles(platform::Vector3(startAngles_.x, facing.y, startAngles_.z));
    }
    if (platform::Animator* animator = headAnimator.Get()) animator->SetBool(kAttackHash, true);
    shooting_ = true;
    platform::Transform* at = muzzle.Get() ? muzzle.Get() : &GetTransform();
    if (const platform::Prefab* made = muzzleFlashTemplate.Get())
        if (platform::GameObject* flash = platform::Instantiate(*made, at->Position(), at->Rotation(), at))
            platform::Destroy(*flash, fireInterval);
    if (platform::AudioSource* source = audioSource.Get(); source && shotSound.Get())
        source->PlayOneShot(*shotSound.Get());
    BaseCharacterController* candidate = candidate_.Get();
    if (!candidate || candidate->Health < 1) {
        // It died between the search and the shot.
        candidate_ = nullptr;
        shooting_ = false;
    } else {
        candidate->TakeDamage(DamageInfo{damage, DamageType::Shoot, EnemyId});
    }
    co_await platform::WaitSeconds(fireInterval);
    shooting_ = false;
}

std::int32_t TurretDefenseController::TakeDamage(const DamageInfo& info) {
    // A wreck takes no more hits: its death happened once.
    if (dead_) return 0;
    // Health may go below zero here, and Die brings it back to 0. The return value is the full
    // hit: with 4 health left and 6 damage, the result is 6.
    Health -= info.damage;
    platform::Log::Info("DamageRecived", this);
    FloatingTextController::Show("-" + std::to_string(info.damage), GetTransform(), false, false);
    if (Health < 1) Die();
    return info.damage;
}

void TurretDefenseController::Die() {
    if (dead_) return;
    // Set before the other steps, so that a call arriving back here while they run returns at
    // once.
    dead_ = true;
    Health = 0;
    if (auto* movement = GetComponent<StationaryMovementController>()) movement->MarkDead();
    GetGameObject().SetTag("Untagged");
    if (MapMarker* marker = GetComponent<MapMarker>()) marker->Hide();
    if (MiniMapMarker* miniMap = GetComponent<MiniMapMarker>()) miniMap->SetEnabled(false);
    if (platform::Animator* animator = ownAnimator_.Get()) animator->SetTrigger(kDeadHash);
    if (platform::AudioSource* source = audioSource.Get(); source && deathSound.Get())
        source->PlayOneShot(*deathSound.Get());
    if (searchRoutine_.IsRunning()) StopRoutine(searchRoutine_);
    searchRoutine_ = platform::RoutineHandle();
    if (platform::GameObject* wreck = destroyedObject.Get()) wreck->SetActive(true);
    if (platform::Animator* animator = headAnimator.Get()) animator->SetTrigger(kDeadHash);
    RaiseDied();
}

} // namespace game
