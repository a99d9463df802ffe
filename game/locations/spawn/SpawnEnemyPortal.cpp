/*
 * Runs a wave as a routine: the trigger or another caller goes through the cooldown check in
 * StartSpawning, then SpawningByTrigger alternates PlayPortalEffect, a wait and SpawnEnemy. The
 * sound clip's length sets the time for the particles, the light pulse and the wait before each
 * enemy. Entries, spots and turns are drawn from the shared random source. Each routine holds the
 * portal weakly and must test it after a wait before touching a member.
 */
#include "game/locations/spawn/SpawnEnemyPortal.h"

#include <algorithm>

#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/spawn/SpawnTemplate.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

// The loop counts from 0 through this number, which makes 100 draws in all.
constexpr int kMoreDraws = 99;

} // namespace

void SpawnEnemyPortal::Awake() {
    // Without a game manager or effects the particle list stays empty and mainParticles keeps its
    // scene settings.
    if (!GameManager::Instance() || !playEffects) return;
    if (platform::Transform* root = particleRoot.Get())
        for (platform::ParticleSystem* system : root->GetComponentsInChildren<platform::ParticleSystem>(true))
            particles_.emplace_back(system);
    if (particles_.empty()) platform::Log::Info("No ParticleSystem found", this);
    const float length = ClipLength();
    // Makes one Play last one opening: no looping, and a duration equal to the clip's length.
    auto prepare = [length](platform::ParticleSystem& system) {
        system.Stop();
        system.main.loop = false;
        system.main.duration = length;
    };
    // Prepared on its own because mainParticles need not lie under particleRoot.
    if (platform::ParticleSystem* main = mainParticles.Get()) prepare(*main);
    for (const auto& system : particles_)
        if (system) prepare(*system.Get());
}

// The rules are fixed here, so later changes to MinSpawnDistanceSq have no effect. At 1,
// decorations must be at least the square root of 3 away and other tagged objects at least 1.
void SpawnEnemyPortal::Start() { rules_ = SpawnSpotRules::FromMinDistanceSq(SpawnSpotRules::SpawnTags(), MinSpawnDistanceSq); }

// Zero without a source or clip: the enemy's wait is then zero seconds and the light jumps instead
// of fading.
float SpawnEnemyPortal::ClipLength() const {
    const platform::AudioSource* source = sound.Get();
    return source && source->clip ? source->clip->Length() : 0.0f;
}

void SpawnEnemyPortal::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) StartSpawning();
}

bool SpawnEnemyPortal::StartSpawning() {
    // everStarted_ lets the first start through, since lastStart_ is 0 and an early game time
    // would look like a cooldown. With a cooldown of 60 and a start at 100, 160 is still refused
    // and anything later is accepted.
    if (everStarted_ && platform::Time::time() - lastStart_ <= retriggerCooldown) return false;
    StartRoutine(SpawningByTrigger());
    return true;
}

platform::Routine SpawnEnemyPortal::SpawningByTrigger() {
    const platform::WeakRef<SpawnEnemyPortal> self(this);
    // Stamped before the first wait, so the cooldown runs from the opening and not from the last
    // enemy.
    everStarted_ = true;
    lastStart_ = platform::Time::time();
    spawning_ = true;
    platform::Log::Info("[SpawnEnemyPortal] " + GetGameObject().Name() + " opens", this);
    // With delay 1, effects on and a clip of 2 seconds, the first enemy comes about 3 seconds
    // after the start.
    co_await platform::WaitSeconds(delay);
    if (!self.Get()) co_return;
    for (std::size_t group = 0; group < spawnGroups.size(); ++group) {
        const auto entries = static_cast<std::int32_t>(spawnGroups[group].entries.size());
        // The lowered value carries over: a maximum of 5 with groups of 4, 2 and 6 entries gives
        // 4, 2 and 2 turns. An empty group brings it to 0, and no later turn follows.
        maxPerGroup = std::min(maxPerGroup, entries);
        for (std::int32_t i = 0; i < maxPerGroup; ++i) {
            // A copy: the scene may change the groups while the routine waits.
            const SpawnSettings entry =
                spawnGroups[group].entries[static_cast<std::size_t>(platform::Random::Range(0, entries))];
            if (playEffects) {
                PlayPortalEffect();
                // Counted from the opening, even in the scene where the sound itself starts later.
                co_await platform::WaitSeconds(ClipLength());
                if (!self.Get()) co_return;
            }
            // The result is ignored: a missing template or no free spot still uses up the turn.
            SpawnEnemy(entry);
            if (platform::ParticleSystem* main = mainParticles.Get()) main->Stop();
            co_await platform::WaitSeconds(delay);
            if (!self.Get()) co_return;
        }
    }
    spawning_ = false;
}

std::optional<platform::Vector3> SpawnEnemyPortal::SpawnPoint(const SpawnSettings& entry) const {
    const platform::Vector3 origin = GetTransform().Position();
    // A zero radius gives the portal's own position untested, so it never fails.
    if (entry.radius == 0) return origin;
    for (int draw = 0; draw <= kMoreDraws; ++draw) {
        platform::Vector3 candidate = origin;
        candidate.x += platform::Random::Range(-entry.radius, entry.radius);
        candidate.z += platform::Random::Range(-entry.radius, entry.radius);
        candidate.y += origin.y;
        if (rules_.IsFreeSpot(candidate)) return candidate;
    }
    return std::nullopt;
}

platform::GameObject* SpawnEnemyPortal::SpawnEnemy(const SpawnSettings& entry) {
    const std::string path = entry.TemplatePath();
    platform::Object* original = FindSpawnTemplate(entry.folder, entry.templateName);
    if (!original) {
        platform::Log::Error("Resource: " + path + " - not exitst :" + platform::SceneManager::GetActiveScene().name,
                             this);
        return nullptr;
    }
    // Drawn after the template is found, so a missing one takes nothing from the random source.
    const std::optional<platform::Vector3> at = SpawnPoint(entry);
    if (!at) {
        platform::Log::Info("[SpawnEnemyPortal] " + GetGameObject().Name() + " found no free spot for " + path, this);
        return nullptr;
    }
    platform::GameObject* enemy =
        InstantiateSpawnTemplate(*original, *at, platform::Quaternion::Identity(), &GetTransform());
    if (!enemy) return nullptr;
    platform::Transform& turned = enemy->GetTransform();
    // The look target wins over the player; with neither, the enemy keeps the identity rotation.
    if (platform::Transform* target = lookTarget.Get())
        turned.LookAt(*target);
    else if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        turned.LookAt(player->GetTransform().Position());
    // Replaces the facing set above, tilt included, with a turn about the vertical axis only.
    if (entry.randomRotation) turned.SetEulerAngles({0, platform::Random::Range(0.0f, 360.0f), 0});
    NameSpawnedContainer(*enemy);
    PrefsX::SetBool(GetGameObject().Name() + kTriggerFlagSuffix, true);
    // Counts over all waves and is not reset between them.
    ++sent_;
    platform::Log::Info("[SpawnEnemyPortal] " + GetGameObject().Name() + " sent " + enemy->Name() + " (" +
                            std::to_string(sent_) + ")",
                        this);
    return enemy;
}

void SpawnEnemyPortal::PlayPortalEffect() {
    platform::AudioSource* source = sound.Get();
    // Without a sound source the whole effect is left out, particles and light too.
    if (!source) {
        platform::Log::Info("No Audiosourse found", this);
        return;
    }
    if (platform::ParticleSystem* main = mainParticles.Get()) main->Play();
    for (const auto& system : particles_)
        if (platform::ParticleSystem* each = system.Get()) each->Play();
    const float late = SoundDelay(platform::SceneManager::GetActiveScene().name);
    if (late > 0)
        source->PlayDelayed(late);
    else
        source->Play();
    // Runs beside the caller, which does its own waiting for the same length.
    StartRoutine(LerpLightRepeat(ClipLength()));
}

platform::Routine SpawnEnemyPortal::LerpLightRepeat(float length) {
    const platform::WeakRef<SpawnEnemyPortal> self(this);
    // Half the clip up, half down: 4 seconds give 2 to lightHigh and 2 to lightLow.
    co_await LerpLight(lightHigh, length / 2);
    if (!self.Get()) co_return;
    co_await LerpLight(lightLow, length / 2);
}

platform::Routine SpawnEnemyPortal::LerpLight(float to, float duration) {
    const platform::WeakRef<SpawnEnemyPortal> self(this);
    platform::Light* light = portalLight.Get();
    if (!light) co_return;
    // Starts from the current brightness, so the pulse joins on without a jump.
    const float from = light->intensity;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        // Looked up again on every pass, because the light can go away during the wait.
        if (!(light = portalLight.Get())) co_return;
        // The clamp stops overshoot: from 0.5 to 3 over 1 second in steps of 0.4, the values are
        // 1.5, 2.5 and then 3 instead of 3.5.
        light->intensity = from + (to - from) * std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        co_await platform::NextFrame();
        if (!self.Get()) co_return;
    }
    // Sets the exact end value, and is the only step that acts when the duration is zero.
    if ((light = portalLight.Get())) light->intensity = to;
}

void SpawnEnemyPortal::ResetTrigger() { PrefsX::SetBool(GetGameObject().Name() + kTriggerFlagSuffix, false); }

} // namespace game
