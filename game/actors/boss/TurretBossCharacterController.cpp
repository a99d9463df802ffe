/*
 * Drives a stationary boss through a saved encounter: not started, in battle, dead. StartBattle
 * opens the fight, and Update then waits out a pause, measures the distance to the player and
 * draws an attack by weight. Each attack runs as a routine that sets the next pause and ends in
 * EndAttack, which cleans up and lets Update count again. TakeDamage moves the visible damage
 * forward and leads to Die, which stops the attack under way and saves the end. OnStarted picks up
 * from the saved state, so a battle or a death outlives a restart.
 */
#include "game/actors/boss/TurretBossCharacterController.h"

#include <algorithm>

#include "game/actors/base/LootMarkerToggle.h"
#include "game/actors/boss/ShootAreaSet.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

// Holds the first boss that started. Being weak, it does not keep the boss alive.
platform::WeakRef<TurretBossCharacterController> TurretBossCharacterController::single_;

namespace {
constexpr float kNoAttackPause = 1.0f;
constexpr float kBattlePause = 1.0f;
// Seconds from the end of the shots to the cleanup; for the gun shot it is also the time before
// the hit lands.
constexpr float kAfterLastShot = 1.0f;
constexpr float kFourShotInterval = 0.6f;
} // namespace

// The translation is used only if it exists and has text; otherwise the raw EnemyId is shown.
std::string TurretBossCharacterController::Name() const {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation("NPCs/" + EnemyId, text) && !text.empty() ? text : EnemyId;
}

// Armour is a percentage, clamped to 0 to kMaxArmour, and the part it takes off is rounded to a
// whole number. Armour 20, if within the limit, turns 30 damage into 24, while a hit of 1 loses
// 0.2, rounded to 0, and goes through whole.
std::int32_t TurretBossCharacterController::DamageThroughArmour(std::int32_t armour, std::int32_t damage) {
    const float cut = static_cast<float>(std::clamp(armour, 0, kMaxArmour)) / 100.0f * static_cast<float>(damage);
    return damage - platform::Mathf::RoundToInt(cut);
}

// Scales r, from 0 to 1, by the sum of the weights and walks through them until the roll falls
// inside one. With weights 1, 2, 1, 0, 0, 0 and r = 0.5 the roll is 2: it is not below 1, so 1 is
// taken off, and the remaining 1 is below 2, which gives index 1. Weights need not add up to 1,
// but must not be negative.
std::uint32_t TurretBossCharacterController::PickByWeight(const std::array<float, 6>& weights, float r) {
    float sum = 0;
    for (float w : weights) sum += w;
    float roll = r * sum;
    for (std::uint32_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return i;
        roll -= weights[i];
    }
    // Reached when r is exactly 1 or when all weights are 0: the last entry is the answer then.
    return static_cast<std::uint32_t>(weights.size() - 1);
}

std::uint32_t TurretBossCharacterController::ChooseAttack() {
    return PickByWeight(weights_, platform::Random::Value());
}

void TurretBossCharacterController::Awake() {
    BaseCharacterController::Awake();
    if (!audioSource.Get()) audioSource = GetComponent<platform::AudioSource>();
}

void TurretBossCharacterController::OnStarted() {
    BaseCharacterController::OnStarted();
    if (!single_.Get()) single_ = this;
    // The boss stays out of the location's enemies until its battle starts or goes on.
    Unregister();
    StartRoutine(StationaryCalculateDistanceToPlayer());
    if (platform::AudioSource* source = audioSource.Get())
        source->outputAudioMixerGroup = &platform::AudioMixer::Main().Sound();
    // A working copy, in the order of the attack numbers and of kNames in RunAttack, because the
    // index drawn is used directly as the attack.
    weights_ = {noAttackWeight, oneShotWeight, twoShotWeight, fourShotWeight, lineWeight, gunShotWeight};
    encounterState_ = PrefsStore::Tables() ? PrefsStore::GetInt(encounterKey, kNotStarted) : kNotStarted;
    if (encounterState_ == kDead) {
        BodyTrigger("DestroyedBoth");
        WeaponsTrigger("Dead");
        // Only the wrecked look is put back. With deathDone_ set, neither TakeDamage nor Die runs
        // the death steps again.
        deathDone_ = true;
    } else if (encounterState_ == kInBattle) {
        // Does what StartBattle does without saving again, and with a pause of its own before the
        // first attack.
        Register();
        BodyTrigger("Open");
        WeaponsTrigger("Open");
        SetInBattle();
        pause_ = kResumePause;
        platform::Log::Info("TurretBoss: the battle goes on", this);
    }
}

void TurretBossCharacterController::OnDestroy() {
    // Another instance going away must not clear the reference to the first.
    if (single_.Get() == this) single_ = nullptr;
    BaseCharacterController::OnDestroy();
}

void TurretBossCharacterController::SaveState(std::int32_t state) {
    // Set in memory first, so the encounter goes on even when there are no tables to save to.
    encounterState_ = state;
    if (!PrefsStore::Tables()) return;
    PrefsStore::SetInt(encounterKey, state);
    // Saved at once: a kill of the game must not undo the change.
    PrefsStore::Save();
}

void TurretBossCharacterController::Register() {
    if (LocationSettings* settings = LocationSettings::Instance()) {
        // Taken out before it is added, so repeated calls leave a single entry.
        settings->UnregisterEnemy(*this);
        settings->RegisterEnemy(*this);
    }
}

void TurretBossCharacterController::Unregister() {
    if (LocationSettings* settings = LocationSettings::Instance()) settings->UnregisterEnemy(*this);
}

void TurretBossCharacterController::WeaponsTrigger(const char* trigger) {
    if (platform::Animator* animator = weaponsAnimator.Get()) animator->SetTrigger(trigger);
}

void TurretBossCharacterController::BodyTrigger(const char* trigger) {
    if (platform::Animator* animator = bodyAnimator.Get()) animator->SetTrigger(trigger);
}

void TurretBossCharacterController::OpenBody() { BodyTrigger("Open"); }

void TurretBossCharacterController::OpenWeapons() { WeaponsTrigger("Open"); }

void TurretBossCharacterController::SetInBattle() {
    if (platform::Animator* animator = weaponsAnimator.Get()) animator->SetBool("InBattle", true);
}

void TurretBossCharacterController::StartBattle() {
    // A beaten boss cannot be woken, which also keeps the saved death from being overwritten.
    if (encounterState_ == kDead) return;
    SaveState(kInBattle);
    SetInBattle();
    pause_ = kBattlePause;
    Register();
    platform::Log::Info("TurretBoss: StartBattle", this);
}

void TurretBossCharacterController::Update() {
    if (encounterState_ != kInBattle) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    // Reported to the player once per battle; Die takes the report back.
    if (!spotted_) {
        spotted_ = true;
        player->AddSpotterCharacter(*this);
    }
    // The pause does not run during an attack, so the two add up: a one shot attack of 1 s with
    // its 6 s pause puts the next choice about 7 s after the last.
    if (attacking_) return;
    if (elapsed_ < pause_) {
        elapsed_ += platform::Time::deltaTime();
        return;
    }
    // Reset before the range test, so a player out of reach is looked for again only after another
    // full pause.
    elapsed_ = 0;
    distanceAtChoice_ = platform::Vector3::Distance(player->GetTransform().Position(), GetTransform().Position());
    if (distanceAtChoice_ > kAttackRange) return;
    chosenAttack_ = ChooseAttack();
    RunAttack(chosenAttack_);
}

void TurretBossCharacterController::RunAttack(std::uint32_t attack) {
    static constexpr const char* kNames[] = {"none", "one shot", "two shots", "four shots", "line", "gun shot"};
    // Uses the distance measured just before the draw. A gun shot drawn from too far away becomes
    // no attack, and the boss draws again after the short kNoAttackPause.
    if (attack == kGunShot && distanceAtChoice_ >= kGunShotRange) attack = kNoAttack;
    platform::Log::Info(std::string("TurretBoss: attack ") + kNames[attack], this);
    switch (attack) {
    case kOneShot: attacking_ = true; attack_ = StartRoutine(SingleAreaAttack("1Shoot", 0, 6.0f, kOneShot)); break;
    case kTwoShot: attacking_ = true; attack_ = StartRoutine(MultiAreaAttack("2Shoot", 1, 2, 6.0f, kTwoShot)); break;
    case kFourShot:
        attacking_ = true;
        // Four shots at 0.6 s, each followed by the wait, plus the closing second make this attack
        // last about 3.4 s.
        shotInterval_ = kFourShotInterval;
        attack_ = StartRoutine(MultiAreaAttack("4Shoot", 2, 4, 7.0f, kFourShot));
        break;
    case kLine: attacking_ = true; attack_ = StartRoutine(SingleAreaAttack("LineAttack", 3, 6.0f, kLine)); break;
    case kGunShot: attacking_ = true; attack_ = StartRoutine(GunShootAttack()); break;
    default: pause_ = kNoAttackPause; break;
    }
}

// Places the area where the player stands at this moment; it does not follow, so a moving player
// can get out of it. Returns null if the template or the player is gone, and the attack then goes
// on without an area.
platform::GameObject* TurretBossCharacterController::AreaAtPlayer(std::int32_t kind) {
    const platform::Prefab* made = areaSetTemplate.Get();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!made || !player) return nullptr;
    platform::GameObject* area =
        platform::Instantiate(*made, player->GetTransform().Position(), platform::Quaternion::Identity());
    if (area)
        if (ShootAreaSet* set = area->GetComponent<ShootAreaSet>()) set->Activate(kind);
    return area;
}

platform::Routine TurretBossCharacterController::SingleAreaAttack(const char* trigger, std::int32_t kind, float pause,
                                                                  std::uint32_t index) {
    WeaponsTrigger(trigger);
    singleArea_ = AreaAtPlayer(kind);
    pause_ = pause;
    // Each attack adjusts its own weight as it starts, so the change already counts at the next
    // draw.
    ScaleWeight(index);
    co_await platform::WaitSeconds(kAfterLastShot);
    EndAttack();
}

platform::Routine TurretBossCharacterController::MultiAreaAttack(const char* trigger, std::int32_t kind, int shots,
                                                                 float pause, std::uint32_t index) {
    WeaponsTrigger(trigger);
    pause_ = pause;
    ScaleWeight(index);
    for (int shot = 0; shot < shots; ++shot) {
        // Each shot aims anew at the player's current position. The areas stay in the list until
        // EndAttack removes them together.
        areas_.emplace_back(AreaAtPlayer(kind));
        co_await platform::WaitSeconds(shotInterval_);
    }
    co_await platform::WaitSeconds(kAfterLastShot);
    EndAttack();
}

platform::Routine TurretBossCharacterController::GunShootAttack() {
    WeaponsTrigger("GunShoot");
    pause_ = 3.0f;
    ScaleWeight(kGunShot);
    co_await platform::WaitSeconds(kAfterLastShot);
    // The player is looked up after the wait, as they may be gone by then. The distance is not
    // tested again, so a shot once begun hits even if the player has moved off.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
        player->TakeDamage(DamageInfo{kGunShotDamage, DamageType::Shoot, EnemyId});
    }
    EndAttack();
}

// Shared by the attack routines and Die. The areas are held weakly, so those already destroyed are
// passed over, and calling this with no attack under way does no harm.
void TurretBossCharacterController::EndAttack() {
    if (platform::GameObject* area = singleArea_.Get()) platform::Destroy(*area);
    singleArea_ = nullptr;
    for (auto& area : areas_)
        if (platform::GameObject* made = area.Get()) platform::Destroy(*made);
    areas_.clear();
    attacking_ = false;
}

// Returns the damage left after armour, the same number that floats up, or 0 once the boss is
// beaten.
std::int32_t TurretBossCharacterController::TakeDamage(const DamageInfo& info) {
    // A beaten boss takes no more hits: its death steps ran once.
    if (encounterState_ == kDead || deathDone_) return 0;
    const std::int32_t taken = DamageThroughArmour(Armor, info.damage);
    Health -= taken;
    const platform::Transform& at = damageTextPoint.Get() ? *damageTextPoint.Get() : GetTransform();
    FloatingTextController::Show("-" + std::to_string(taken), at, false, false);
    // damageStage_ only grows, so each stage shows once. A single heavy hit that falls below both
    // thresholds passes through both steps in this call, the left side first.
    if (Health < firstThreshold && damageStage_ <= 1) {
        damageStage_ = 2;
        BodyTrigger("DestroyedLeft");
        PlayParticles(leftDestroyedParticles.Get());
    }
    if (Health < secondThreshold && damageStage_ <= 2) {
        damageStage_ = 3;
        BodyTrigger("DestroyedBoth");
        PlayParticles(bothDestroyedParticles.Get());
    }
    if (Health < 1) Die();
    return taken;
}

void TurretBossCharacterController::Die() {
    if (deathDone_) return;
    // Set before anything else, so a call that comes back here during the steps below does
    // nothing.
    deathDone_ = true;
    // What the attack under way would still do ends with the boss.
    if (attack_.IsRunning()) StopRoutine(attack_);
    // The stopped routine never reaches its own EndAttack, so its areas would stay behind without
    // this call.
    EndAttack();
    BaseCharacterController::Die();
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->RemoveSpotterCharacter(*this);
    spotted_ = false;
    // From here on Update returns at once and a later start shows the wreck.
    SaveState(kDead);
    WeaponsTrigger("Dead");
    Unregister();
    if (platform::GameObject* loot = Loot.Get()) {
        // The toggle also shows the search marker; loot without one is simply switched on.
        if (LootMarkerToggle* toggle = loot->GetComponent<LootMarkerToggle>())
            toggle->Show();
        else
            loot->SetActive(true);
    }
    PlayParticles(deathParticles.Get());
    platform::Log::Info("TurretBoss: beaten", this);
}

// This and the next four methods only play effects; the damage comes from the attack routines and
// their areas.
void TurretBossCharacterController::RocketLaunchL() {
    PlayParticles(leftLaunchParticles.Get());
    PlaySound(launchSound.Get());
}

void TurretBossCharacterController::RocketLaunchR() {
    PlayParticles(rightLaunchParticles.Get());
    PlaySound(launchSound.Get());
}

// Both sides flash, but the sound is played once.
void TurretBossCharacterController::MassiveLaunch() {
    PlayParticles(leftLaunchParticles.Get());
    PlayParticles(rightLaunchParticles.Get());
    PlaySound(launchSound.Get());
}

void TurretBossCharacterController::DoubleShoot() { PlaySound(launchSound.Get()); }

void TurretBossCharacterController::SingleShoot() { PlaySound(singleShotSound.Get()); }

void TurretBossCharacterController::PlaySound(platform::AudioClip* clip) {
    platform::AudioSource* source = audioSource.Get();
    if (!source || !clip) return;
    // All sounds share one source, so a new clip takes the place of the previous one.
    source->clip = clip;
    source->Play();
}

void TurretBossCharacterController::PlayParticles(platform::ParticleSystem* particles) {
    if (particles) particles->Play();
}

} // namespace game
