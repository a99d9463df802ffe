/*
 * Drives the plant from its first frame to its removal. OnStarted sorts it into dead or living;
 * for a living one, Update starts Attack when the player is in range and no attack is running, and
 * the routine clears attacking_ at its end to allow the next. Hits come in through TakeDamage,
 * which hands over to Die once health runs out. dead_ is set once and not cleared here, and
 * registered_ pairs joining the location with a single leaving.
 */
#include "game/actors/character/SporePlantController.h"

#include "framework/events/EventManager.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/core/NamedEventRegistry.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "game/player/ILocationRoster.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

// The display name is the translation found under "NPCs/" plus the object's name: an object named
// Thorn looks up "NPCs/Thorn" and stays Thorn when there is none.
void SporePlantController::Awake() {
    BaseCharacterController::Awake();
    std::string localised;
    const std::string& own = GetGameObject().Name();
    SetName(platform::LocalizationManager::TryGetTranslation(kNamePrefix + own, localised) ? localised : own);
}

void SporePlantController::OnStarted() {
    BaseCharacterController::OnStarted();
    // The marker and animator are looked up before the health check because the dead branch below
    // already needs both.
    mapMarker_ = GetComponentInChildren<MapMarker>(true);
    animator_ = GetComponentInChildren<platform::Animator>(true);
    if (platform::GameObject* body = deathObject.Get()) body->SetActive(false);
    if (Health < 1) {
        // A restored dead plant: it stays dead and is no enemy of the location.
        dead_ = true;
        // Die is not called for a restored plant, so its old death publishes no victory and raises
        // no died event.
        HideMarkers();
        if (platform::Animator* anim = animator_.Get()) anim->SetTrigger("Dead");
        return;
    }
    if (ILocationRoster* location = ILocationRoster::Current()) {
        location->RegisterEnemy(*this);
        registered_ = true;
    }
    if (platform::NavMeshObstacle* own = Obstacle()) own->SetEnabled(true);
    StartRoutine(StationaryCalculateDistanceToPlayer());
}

void SporePlantController::Update() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || player->IsDead() || Health <= 0 || dead_) return;
    if (DistanceToPlayer() < attackRange && !attacking_) StartRoutine(Attack());
}

// attacking_ stays true through the wind-up and the cooldown, so attacks never overlap. With the
// default settings the next one can start 0.5 + 2 = 2.5 to 0.5 + 4 = 4.5 seconds after the last,
// give or take a frame.
platform::Routine SporePlantController::Attack() {
    const platform::WeakRef<SporePlantController> self(this);
    attacking_ = true;
    if (platform::Animator* anim = animator_.Get()) anim->SetTrigger("Attack1Trigger");
    co_await platform::WaitSeconds(attackWindUp);
    // The plant may be destroyed during a wait, so self is tested after each one before any member
    // is touched.
    if (!self.Get()) co_return;
    // A plant killed during its wind-up does no harm. The routine still runs out its cooldown,
    // while dead_ keeps Update from starting another attack.
    if (!dead_) {
        for (const auto& effect : sporeEffects)
            if (platform::ParticleSystem* spores = effect.Get()) spores->Play();
        PlayClip(attackClip.Get());
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            player->TakeDamage(DamageInfo{damage, DamageType::SporeHit, GetGameObject().Name(), false, false});
    }
    co_await platform::WaitSeconds(platform::Random::Range(cooldownMin, cooldownMax));
    if (!self.Get()) co_return;
    attacking_ = false;
}

// Returns the whole hit, even beyond the health left: at 5 health a hit of 8 leaves -3, returns 8
// and kills. A dead plant takes nothing and returns 0.
std::int32_t SporePlantController::TakeDamage(const DamageInfo& hit) {
    if (dead_) return 0;
    Health -= hit.damage;
    FloatingTextController::Show("-" + std::to_string(hit.damage), GetTransform(), hit.isSneaking, hit.isPlayer);
    if (Health <= 0) {
        Die();
    } else {
        if (platform::Animator* anim = animator_.Get()) anim->SetTrigger("GetHit");
        PlayClip(hitClip.Get());
    }
    return hit.damage;
}

void SporePlantController::Die() {
    if (dead_) return;
    // Set before the calls below, so a listener that hits or kills the plant again during its
    // death causes no second one.
    dead_ = true;
    LeaveLocation();
    HideMarkers();
    if (platform::GameObject* body = deathObject.Get()) body->SetActive(true);
    if (platform::Animator* anim = animator_.Get()) anim->SetTrigger("Dead");
    PlayClip(deathClip.Get());
    if (platform::NavMeshObstacle* own = Obstacle()) own->SetEnabled(false);
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " died", this);
    if (framework::EventManager* bus = PlayerBus())
        bus->Publish(BattleEndedSignal(GetGameObject().Name(), BattleEndedSignal::kVictory, DamageAttempted,
                                       DamageDealt));
    RaiseDied();
    NamedEventRegistry::TriggerEvent(kEnemyDiedEvent);
}

void SporePlantController::OnDestroy() {
    LeaveLocation();
    BaseCharacterController::OnDestroy();
}

// Reached from both Die and OnDestroy. Clearing the flag first makes the second call do nothing,
// and a plant that never joined a location is not taken out of one.
void SporePlantController::LeaveLocation() {
    if (!registered_) return;
    registered_ = false;
    if (ILocationRoster* location = ILocationRoster::Current()) location->UnregisterEnemy(*this);
}

void SporePlantController::HideMarkers() {
    if (SelectionMarkerController* marker = GetComponentInChildren<SelectionMarkerController>(true)) marker->Hide();
    if (MapMarker* marker = mapMarker_.Get()) {
        marker->Hide();
        marker->SetEnabled(false);
    }
}

void SporePlantController::PlayClip(platform::AudioClip* clip) {
    platform::AudioSource* source = soundSource.Get();
    if (source && clip) source->PlayOneShot(*clip);
}

} // namespace game
