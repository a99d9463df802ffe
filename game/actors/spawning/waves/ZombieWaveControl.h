#pragma once
// Runs the attack waves against the place it stands at: a zombie wave of
// walkers that head for the target and wreck the walls they bump into, or a
// raider wave. Every wave of a kind is one unit larger than the last, up to a
// maximum; the sizes are kept in the engine's own preferences. A wave ends
// when its units are gone or the player dies: its flag is cleared and, after
// zombies, the raiders' status is set.
//
// Each kind runs on its own: a raider wave started over a zombie wave leaves
// the zombies' count and end alone, and the music stops when neither runs.
// Every unit carries a WaveUnit that counts it out exactly once (death,
// despawn or removal), so the counts never drop below 0.
//
// One per scene, on the object named "MonsterControl".
#include <cstdint>
#include <vector>

#include "game/actors/spawning/waves/WaveMode.h"
#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
}

namespace game {

class ZombieWaveControl : public platform::Behaviour {
    HF_TYPE_BODY(ZombieWaveControl)
public:
    static constexpr const char* kObjectName = "MonsterControl";
    static constexpr const char* kZombieCountKey = "ZombieWaveCount";
    static constexpr const char* kRaiderCountKey = "RaiderWaveCount";
    static constexpr const char* kZombieFlag = "ZombiesIsWave";
    static constexpr const char* kRaiderFlag = "RaiderIsWave";
    static constexpr std::int32_t kRaiderStatusAfterWave = 60;
    static constexpr float kSpawnSpread = 5.0f;
    static constexpr std::int32_t kZombieHealth = 100;

    std::int32_t zombieCountStep = 1;
    std::int32_t zombieStartCount = 3;
    std::int32_t zombieMaxCount = 10;
    std::int32_t raiderCountStep = 1;
    std::int32_t raiderStartCount = 1;
    std::int32_t raiderMaxCount = 5;
    platform::WeakRef<platform::AudioClip> waveClip;
    std::vector<platform::WeakRef<platform::Prefab>> zombieTemplates;
    platform::WeakRef<platform::Prefab> raiderTemplate;
    platform::WeakRef<platform::Transform> spawnPoint;
    platform::WeakRef<platform::Transform> target;
    platform::WeakRef<platform::GameObject> spawnParent;

    static ZombieWaveControl* Instance();

    void StartZombieWave();
    void StartRaiderWave();
    // One unit of the kind is gone; never below 0.
    void DecrementZombies();
    void DecrementRaiders();

    std::int32_t AliveZombies() const { return aliveZombies_; }
    std::int32_t AliveRaiders() const { return aliveRaiders_; }
    WaveMode Mode() const { return mode_; }
    bool ZombiesRunning() const { return zombiesRunning_; }
    bool RaidersRunning() const { return raidersRunning_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Spawns `count` units of the kind; answers how many came.
    std::int32_t SpawnUnits(WaveMode kind, std::int32_t count);
    platform::GameObject* SpawnUnit(WaveMode kind);
    void PlayWaveMusic();
    void EndZombieWave(const char* why);
    void EndRaiderWave(const char* why);
    void RefreshMode();

    std::int32_t aliveZombies_ = 0;
    std::int32_t aliveRaiders_ = 0;
    bool zombiesRunning_ = false;
    bool raidersRunning_ = false;
    WaveMode mode_ = WaveMode::None;
    platform::WeakRef<platform::AudioSource> waveSource_;
};
HF_TYPE(ZombieWaveControl, "Survival.Enemies.ZombieWaveControl", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ZombieWaveControl, zombieCountStep, zombieStartCount, zombieMaxCount, raiderCountStep, raiderStartCount,
          raiderMaxCount, waveClip, zombieTemplates, raiderTemplate, spawnPoint, target, spawnParent)

} // namespace game
