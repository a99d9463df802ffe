/*
 * Runs a turret as a check in every frame plus one routine per shot. Update tests the line and the
 * range, turns the head and starts TurrelShoot, which flies the round, calls HitPlayer and then
 * pauses. The routine itself raises and lowers shooting_, which keeps Update from starting a
 * second shot meanwhile. SetSpotted keeps spotted_ in step with the player's list of spotters.
 * Damage comes in through TakeDamage, and Die closes the turret down, with dead_ ending further
 * updates.
 */
#include "game/actors/turrets/TurretController.h"

#include <algorithm>
#include <string>

#include "game/actors/turrets/StationaryMovementController.h"
#include "game/actors/turrets/TurretKill.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/nav/NavMesh.h"

namespace game {

namespace {
constexpr int kAllAreas = platform::NavMesh::AllAreas;
const int kDeadHash = platform::Animator::StringToHash("Dead");
} // namespace

PlayerMainCharacterController* TurretController::Player() const { return PlayerMainCharacterController::Instance(); }

void TurretController::OnStarted() {
    BaseCharacterController::OnStarted();
    if (PlayerMainCharacterController* player = Player()) {
        playerObject_ = &player->GetGameObject();
        playerAgent_ = player->GetComponent<platform::NavMeshAgent>();
    }
    if (platform::AudioSource* source = audioSource.Get())
        source->outputAudioMixerGroup = &platform::AudioMixer::Main().Sound();
    StartRoutine(StationaryCalculateDistanceToPlayer());
}

void TurretController::SetSpotted(bool value) {
    spotted_ = value;
    PlayerMainCharacterController* player = Player();
    if (!player) return;
    if (value)
        player->AddSpotterCharacter(*this);
    else
        player->RemoveSpotterCharacter(*this);
}

void TurretController::Update() {
    // A dead turret stops aiming, but this return does not stop a shot already under way.
    if (dead_) return;
    PlayerMainCharacterController* player = Player();
    if (!player) return;
    playerPosition_ = player->GetTransform().Position();
    const CharacterMovementController* movement = player->MovementController();
    // A player without a movement controller is taken to be alive.
    const bool playerAlive = !movement || movement->State() != CharacterState::Dead;
    if (playerAlive) {
        const platform::NavMeshAgent* agent = playerAgent_.Get();
        const platform::Vector3 from = agent ? agent->GetTransform().Position() : playerPosition_;
        // The line is traced over the navigation mesh, not through physics: edges and gaps in the
        // mesh give cover, while an object that leaves the mesh whole does not.
        const bool blocked = platform::NavMesh::Raycast(from, GetTransform().Position(), traceHit_, kAllAreas);
        if (!blocked) {
            const float distance = platform::Vector3::Distance(GetTransform().Position(), playerPosition_);
            // Strictly less: with a range of 10, a player at exactly 10 is out of reach.
            if (distance < range) {
                if (!spotted_) SetSpotted(true);
                if (platform::Transform* turning = head.Get()) {
                    turning->LookAt(playerPosition_);
                    const platform::Vector3 euler = turning->EulerAngles();
                    // LookAt also tilts the head towards a player standing higher or lower.
                    // Keeping only the yaw holds it level.
                    turning->SetEulerAngles(platform::Vector3(0, euler.y, 0));
                }
                if (!shooting_) shootingRoutine_ = StartRoutine(TurrelShoot(&player->GetTransform()));
                return;
            }
            // Reached only with an open line and the player out of range.
            if (spotted_) SetSpotted(false);
        }
    }
    // A shot under way always runs to its end.
    if (!shooting_ && shootingRoutine_.IsRunning()) StopRoutine(shootingRoutine_);
    if (!shooting_) shootingRoutine_ = platform::RoutineHandle();
}

// One shot from the muzzle flash to the pause after it. The flight time depends on projectileSpeed
// alone, not on the distance: t grows by the frame time times the speed, so at 10 the round needs
// about 0.1 s whether the player is 2 or 9 units away.
platform::Routine TurretController::TurrelShoot(platform::WeakRef<platform::Transform> target) {
    shooting_ = true;
    platform::Transform* from = muzzle.Get() ? muzzle.Get() : &GetTransform();
    // Weak references, because either object may be destroyed between frames; each is checked
    // again before it is used.
    platform::WeakRef<platform::GameObject> flash;
    platform::WeakRef<platform::GameObject> projectile;
    if (const platform::Prefab* made = muzzleFlashTemplate.Get())
        flash = platform::Instantiate(*made, from->Position(), from->Rotation(), from);
    if (const platform::Prefab* made = projectileTemplate.Get())
        projectile = platform::Instantiate(*made, from->Position(), from->Rotation(), from);
    // The launch height is kept for the whole flight, so the round travels level and does not sink
    // or climb towards the target's own position.
    const float startHeight = projectile ? projectile->GetTransform().Position().y : from->Position().y;
    if (platform::AudioSource* source = audioSource.Get(); source && shotSound.Get())
        source->PlayOneShot(*shotSound.Get());
    float t = 0;
    while (t < 1) {
        platform::Transform* start = muzzle.Get() ? muzzle.Get() : &GetTransform();
        if (platform::GameObject* round = projectile.Get()) {
            // Read again in every frame, which makes the round follow a moving player. If the
            // target is gone, the last position Update saw takes its place.
            const platform::Vector3 end = target ? target->Position() : playerPosition_;
            platform::Vector3 at = platform::Vector3::Lerp(start->Position(), end, std::clamp(t, 0.0f, 1.0f));
            at.y = startHeight;
            round->GetTransform().SetPosition(at);
        }
        t += platform::Time::deltaTime() * projectileSpeed;
        co_await platform::NextFrame();
    }
    if (platform::GameObject* made = flash.Get()) platform::Destroy(*made);
    if (platform::GameObject* made = projectile.Get()) platform::Destroy(*made);
    // Does not depend on the projectile: with no template set, the loop still runs its time and
    // the hit lands.
    HitPlayer();
    co_await platform::WaitSeconds(kPauseAfterShot);
    // Lowered only after the pause, so the wait is part of the shot and Update cannot fire during
    // it.
    shooting_ = false;
}

void TurretController::HitPlayer() {
    // Looked up anew at the landing, since the player may have gone during the flight.
    PlayerMainCharacterController* player = Player();
    if (!player) return;
    player->TakeDamage(DamageInfo{damage, DamageType::Shoot, EnemyId});
}

std::int32_t TurretController::TakeDamage(const DamageInfo& info) {
    Health -= info.damage;
    FloatingTextController::Show("-" + std::to_string(info.damage), GetTransform(), false, false);
    if (Health < 1) Die();
    // Reports the full damage even when less health was left: 4 health and a hit of 6 still show
    // and return 6.
    return info.damage;
}

void TurretController::Die() {
    if (dead_) return;
    // Only a turret that had the player in sight leaves the registry.
    if (spotted_)
        if (LocationSettings* settings = LocationSettings::Instance()) settings->UnregisterEnemy(*this);
    GetGameObject().SetTag("Untagged");
    // From here on IsDead answers true, so a second Die called from any later step returns at
    // once.
    dead_ = true;
    spotted_ = false;
    if (auto* movement = GetComponent<StationaryMovementController>()) movement->MarkDead();
    if (PlayerMainCharacterController* player = Player()) player->RemoveSpotterCharacter(*this);
    if (MapMarker* marker = GetComponent<MapMarker>()) marker->Hide();
    if (MiniMapMarker* miniMap = GetComponent<MiniMapMarker>()) miniMap->SetEnabled(false);
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kDeadHash);
    if (platform::AudioSource* source = audioSource.Get(); source && deathSound.Get())
        source->PlayOneShot(*deathSound.Get());
    if (platform::GameObject* wreck = destroyedObject.Get()) wreck->SetActive(true);
    // Health is full again after the death, so it says nothing about whether the turret lives;
    // dead_ does.
    Health = MaxHealth;
    TurretKill::PublishClearedIfLast(this);
    TurretKill::CountKill(EnemyId);
    // Raised last, so listeners find the turret marked dead, its wreck shown and the kill counted.
    RaiseDied();
}

} // namespace game
