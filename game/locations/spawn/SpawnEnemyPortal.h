#pragma once
// A trigger volume on a location that, when the player walks in, opens a
// portal with particles, a sound and a pulsing light and sends enemies out of
// it one after another: for each spawn group in order, as many as the max per
// group, each a random entry of the group, one per delay. It reacts again only
// when more than the cooldown has passed since its last start.
//
// The max per group is lowered for good to a group's entry count when that is
// smaller, so a small group also lowers every later group and wave. Each sent
// enemy sets the preference flag name + "_spawnTrigger"; ResetTrigger clears it.
//
// The routines run on the portal and stop with it; each re-checks the portal
// after every wait.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/spawn/ILocationController.h"
#include "game/locations/spawn/SpawnSpot.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
class Collider;
class GameObject;
class Light;
class ParticleSystem;
class Transform;
} // namespace platform

namespace game {

class SpawnEnemyPortal : public platform::Behaviour, public ILocationController {
    HF_TYPE_BODY(SpawnEnemyPortal)
public:
    static constexpr const char* kTriggerFlagSuffix = "_spawnTrigger";
    // The one floor whose portal sound starts late.
    static constexpr const char* kLateSoundScene = "bunker_03_floor1";
    static constexpr float kDlayOn1Floor = 0.5f;

    // Scene settings.
    std::vector<SpawnSettingsDifficulty> spawnGroups;
    std::int32_t maxPerGroup = 1;
    float delay = 1.0f;
    float retriggerCooldown = 60.0f;
    bool playEffects = true;
    platform::WeakRef<platform::Transform> lookTarget;
    platform::WeakRef<platform::AudioSource> sound;
    platform::WeakRef<platform::ParticleSystem> mainParticles;
    platform::WeakRef<platform::Transform> particleRoot;
    platform::WeakRef<platform::Light> portalLight;
    float lightHigh = 3.0f;
    float lightLow = 0.5f;
    float MinSpawnDistanceSq = 1.0f;
    std::int32_t value = 0;

    // ILocationController.
    std::vector<SpawnSettingsDifficulty>& SpawnGroups() override { return spawnGroups; }
    std::int32_t Value() const override { return value; }
    void SetValue(std::int32_t v) override { value = v; }

    // Game time of the last start; 0 until the first.
    float LastStart() const { return lastStart_; }
    bool IsSpawning() const { return spawning_; }
    std::int32_t Sent() const { return sent_; }
    // The wait before the sound in that scene.
    static float SoundDelay(const std::string& sceneName) { return sceneName == kLateSoundScene ? kDlayOn1Floor : 0.0f; }

    // Sets name + "_spawnTrigger" back to false.
    void ResetTrigger();
    // Opens the portal: particles, sound (late on one floor), the light pulse.
    void PlayPortalEffect();
    // The spot for the entry's next enemy, or none after 100 draws found none free.
    std::optional<platform::Vector3> SpawnPoint(const SpawnSettings& entry) const;
    // Sends one enemy of the entry; null when none was sent.
    platform::GameObject* SpawnEnemy(const SpawnSettings& entry);

    // Opens the portal as the player's walking in does, for whatever else starts it
    // (a bunker floor switch); within the cooldown it does nothing. True when it opened.
    bool StartSpawning();

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine SpawningByTrigger();
    platform::Routine LerpLightRepeat(float length);
    platform::Routine LerpLight(float to, float duration);
    float ClipLength() const;

    std::vector<platform::WeakRef<platform::ParticleSystem>> particles_;
    SpawnSpotRules rules_;
    float lastStart_ = 0;
    bool everStarted_ = false;
    bool spawning_ = false;
    std::int32_t sent_ = 0;
};
HF_TYPE(SpawnEnemyPortal, "Survival.Locations.SpawnEnemyPortal", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SpawnEnemyPortal, spawnGroups, maxPerGroup, delay, retriggerCooldown, playEffects, lookTarget, sound,
          mainParticles, particleRoot, portalLight, lightHigh, lightLow, MinSpawnDistanceSq, value)

} // namespace game
