/*
 * Starts waves, keeps their live counts and ends them. A start reads the stored size, marks its
 * kind as running, spawns the units and stores the next size; each spawned unit is counted and
 * bound to a WaveUnit, which later calls back to lower the count. Update polls the counts and the
 * player's state, and the end methods clear the flags and leave the mode and the music to
 * RefreshMode. Wave sizes go through PlayerPrefs but the flags through PrefsStore, so a key must
 * be used with its own store.
 */
#include "game/actors/spawning/waves/ZombieWaveControl.h"

#include <algorithm>
#include <string>

#include "game/actors/spawning/waves/WaveUnit.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {

namespace {

// False when there is no player or no movement controller, so a scene without a player does not
// end its waves this way.
bool PlayerDead() {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const PlayerMovementController* movement = player ? player->Movement() : nullptr;
    return movement && movement->State() == CharacterState::Dead;
}

} // namespace

ZombieWaveControl* ZombieWaveControl::Instance() { return platform::Engine::Current().Instance<ZombieWaveControl>(); }

void ZombieWaveControl::Awake() {
    if (!Instance()) platform::Engine::Current().SetInstance<ZombieWaveControl>(this);
}

void ZombieWaveControl::OnDestroy() {
    // Only the registered control clears the slot; a second one, which Awake left unregistered,
    // must not remove the first when it goes.
    if (Instance() == this) platform::Engine::Current().SetInstance<ZombieWaveControl>(nullptr);
}

void ZombieWaveControl::StartZombieWave() {
    // Without a template there is nothing to pick from: the wave does not start.
    const bool anyTemplate = std::any_of(zombieTemplates.begin(), zombieTemplates.end(),
                                         [](const auto& entry) { return entry.Get() != nullptr; });
    if (!anyTemplate) {
        platform::Log::Error(GetGameObject().Name() + ": a zombie wave needs zombieTemplates; no wave started", this);
        return;
    }
    const std::int32_t count = platform::PlayerPrefs::GetInt(kZombieCountKey, zombieStartCount);
    zombiesRunning_ = true;
    mode_ = WaveMode::Zombie;
    PlayWaveMusic();
    const std::int32_t spawned = SpawnUnits(WaveMode::Zombie, count);
    // The next size builds on the count asked for, not on how many spawned. With the defaults the
    // waves are 3, 4, 5 and so on up to 10, where 10 < 10 fails and the stored size stays.
    if (count < zombieMaxCount) platform::PlayerPrefs::SetInt(kZombieCountKey, count + zombieCountStep);
    platform::Log::Info("Zombie wave: " + std::to_string(spawned) + " zombies", this);
}

void ZombieWaveControl::StartRaiderWave() {
    // Checked before anything changes, so a refused start leaves the mode, the music and the
    // stored size alone.
    if (!raiderTemplate.Get()) {
        platform::Log::Error(GetGameObject().Name() + ": a raider wave needs raiderTemplate; no wave started", this);
        return;
    }
    const std::int32_t count = platform::PlayerPrefs::GetInt(kRaiderCountKey, raiderStartCount);
    raidersRunning_ = true;
    mode_ = WaveMode::Raider;
    PlayWaveMusic();
    const std::int32_t spawned = SpawnUnits(WaveMode::Raider, count);
    if (count < raiderMaxCount) platform::PlayerPrefs::SetInt(kRaiderCountKey, count + raiderCountStep);
    platform::Log::Info("Raider wave: " + std::to_string(spawned) + " raiders", this);
}

std::int32_t ZombieWaveControl::SpawnUnits(WaveMode kind, std::int32_t count) {
    std::int32_t spawned = 0;
    // A failed spawn is skipped, not retried. If no unit of the kind is alive afterwards, the next
    // Update ends the wave.
    for (std::int32_t i = 0; i < count; ++i)
        if (SpawnUnit(kind)) ++spawned;
    return spawned;
}

platform::GameObject* ZombieWaveControl::SpawnUnit(WaveMode kind) {
    platform::Prefab* original = nullptr;
    if (kind == WaveMode::Zombie) {
        // The pick needs a list that is not empty, which StartZombieWave has checked. A single
        // entry may still be empty, and then this unit does not spawn.
        const auto& picked = zombieTemplates[platform::Random::Range(0, static_cast<int>(zombieTemplates.size()))];
        original = picked.Get();
    } else {
        original = raiderTemplate.Get();
    }
    if (!original) return nullptr;
    const platform::Transform* origin = spawnPoint.Get();
    const platform::Vector3 centre = origin ? origin->Position() : GetTransform().Position();
    const platform::Quaternion rotation = origin ? origin->Rotation() : platform::Quaternion::Identity();
    // Scatters units over a 10 by 10 square around the centre, at the centre's height.
    const platform::Vector3 offset(platform::Random::Range(-kSpawnSpread, kSpawnSpread), 0,
                                   platform::Random::Range(-kSpawnSpread, kSpawnSpread));
    platform::GameObject* parent = spawnParent.Get();
    platform::GameObject* created =
        platform::Instantiate(*original, centre + offset, rotation, parent ? &parent->GetTransform() : nullptr);
    if (!created) return nullptr;
    platform::GameObject& unit = *created;
    if (kind == WaveMode::Zombie)
        if (auto* character = unit.GetComponent<BaseCharacterController>()) {
            // The maximum is set as well because the wave zombie's Start refills Health from it.
            character->MaxHealth = kZombieHealth;
            character->Health = kZombieHealth;
        }
    // Raised only once the object exists, so each counted unit gets a WaveUnit that can lower the
    // count again.
    if (kind == WaveMode::Zombie) ++aliveZombies_;
    else ++aliveRaiders_;
    unit.AddComponent<WaveUnit>().Bind(*this, kind);
    return &unit;
}

void ZombieWaveControl::PlayWaveMusic() {
    auto* source = GetGameObject().GetComponent<platform::AudioSource>();
    if (!source) source = &GetGameObject().AddComponent<platform::AudioSource>();
    audio::AudioSettingsBehaviour::Instance().RouteToMusicGroup(source);
    // Remembered even without a clip, so that RefreshMode can stop whatever the source plays.
    waveSource_ = source;
    if (platform::AudioClip* clip = waveClip.Get()) {
        source->clip = clip;
        source->loop = true;
        source->Play();
    }
}

void ZombieWaveControl::DecrementZombies() { aliveZombies_ = std::max(0, aliveZombies_ - 1); }
void ZombieWaveControl::DecrementRaiders() { aliveRaiders_ = std::max(0, aliveRaiders_ - 1); }

void ZombieWaveControl::Update() {
    const bool playerDead = PlayerDead();
    // The kinds are tested apart: an empty count ends only its own wave, while the player's death
    // ends both in the same frame.
    if (zombiesRunning_ && (aliveZombies_ == 0 || playerDead)) EndZombieWave(playerDead ? "the player died" : "all gone");
    if (raidersRunning_ && (aliveRaiders_ == 0 || playerDead)) EndRaiderWave(playerDead ? "the player died" : "all gone");
}

void ZombieWaveControl::EndZombieWave(const char* why) {
    // Must come before RefreshMode, which reads it; left set, it would also make Update end the
    // wave again on the next frame.
    zombiesRunning_ = false;
    PrefsStore::SetInt(kZombieFlag, 0);
    if (GameManager* manager = GameManager::Instance()) manager->Raiders().SetRaiderStatus(kRaiderStatusAfterWave);
    RefreshMode();
    platform::Log::Info(std::string("Zombie wave ended: ") + why, this);
}

void ZombieWaveControl::EndRaiderWave(const char* why) {
    raidersRunning_ = false;
    PrefsStore::SetInt(kRaiderFlag, 0);
    RefreshMode();
    platform::Log::Info(std::string("Raider wave ended: ") + why, this);
}

void ZombieWaveControl::RefreshMode() {
    // A finished kind hands the mode to the other if that one still runs. When raiders started
    // over zombies end first, the mode goes from Raider back to Zombie and the music plays on;
    // when the zombies end too, it becomes None and the music stops.
    if (mode_ == WaveMode::Zombie && !zombiesRunning_) mode_ = raidersRunning_ ? WaveMode::Raider : WaveMode::None;
    if (mode_ == WaveMode::Raider && !raidersRunning_) mode_ = zombiesRunning_ ? WaveMode::Zombie : WaveMode::None;
    if (mode_ == WaveMode::None)
        if (platform::AudioSource* source = waveSource_.Get()) source->Stop();
}

} // namespace game
