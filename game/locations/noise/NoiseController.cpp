/*
 * Turns wrecking noise into waves of hunters and keeps the location's enemies joining the chase.
 * Start picks the wave set and the bar, then SetStartSettings waits for the location save before
 * it resumes a pending clearing and starts the hunt. AddNoise raises the level, lets CheckWave
 * bring a wave, moves the bar and, at the cap, starts the clearing. These paths share state_,
 * which has to be restored before Start's routine reads it. Routines check a weak handle to the
 * controller after their timed waits, as it may be gone by then.
 */
#include "game/locations/noise/NoiseController.h"

#include <algorithm>
#include <memory>

#include "game/core/events/GameEvents.h"
#include "game/core/GameClock.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/noise/NoiseBarView.h"
#include "game/locations/noise/IRaidHunters.h"
#include "game/locations/noise/NoiseEvents.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMovementController.h"
#include "framework/events/EventManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

platform::WeakRef<NoiseController> NoiseController::instance_;

// The clock value is divided by 1000 and the fraction dropped: 1999 gives 1. Saved deadlines use
// this same unit.
std::int64_t NoiseController::Now() { return GameClock::NowStatic() / 1000; }

void NoiseController::Start() {
    instance_ = platform::WeakRef<NoiseController>(this);
    if (LocationSceneController* hud = LocationSceneController::Instance())
        if (platform::GameObject* indicator = hud->NoiseIndicator.Get())
            noiseBar_ = platform::WeakRef<NoiseBarView>(indicator->GetComponent<NoiseBarView>());
    // A raid location may bring its bar in its own HUD canvas.
    if (!noiseBar_.Get()) noiseBar_ = platform::WeakRef<NoiseBarView>(platform::FindObjectOfType<NoiseBarView>(true));

    const NoiseConfig* config = noiseConfig.Get();
    const WaveEntity* found = config ? config->Find(waveSetId) : nullptr;
    const std::string asset = config ? "\"" + config->Name() + "\"" : "(no wave config)";
    if (!found) {
        platform::Log::Error("[Noise] The wave config " + asset + " has no wave set " + std::to_string(waveSetId) +
                                 ": wrecking makes no noise here",
                             this);
    } else if (const std::string problem = found->Problem(); !problem.empty()) {
        platform::Log::Error("[Noise] The wave set " + std::to_string(waveSetId) + " of " + asset + " " + problem +
                                 ": wrecking makes no noise here",
                             this);
    } else {
        // The set is copied, so later steps do not go back to the asset. AddNoise reads wave 1
        // without a size check and relies on usable_, which is set only after Problem has found at
        // least two waves.
        waveSet_ = *found;
        usable_ = true;
    }

    // This runs for an unusable set as well: waveSet_ is then empty, so the bar gets no markers
    // and is hidden.
    if (NoiseBarView* bar = noiseBar_.Get()) {
        std::vector<std::int32_t> thresholds;
        for (const NoiseWaveEntity& wave : waveSet_.NoiseWaves) thresholds.push_back(wave.NoiseLevel);
        bar->SetupMarkers(thresholds);
        bar->SetBarShown(false);
    }
    if (framework::EventManager* bus = InteractableObject::Bus()) {
        // The bus is remembered so that OnDestroy unsubscribes from the one used here, and held
        // weakly because it may go first.
        bus_ = platform::WeakRef<framework::EventManager>(bus);
        bus->Subscribe<PlayerRestoredEvent>(this, &NoiseController::OnPlayerRestored);
    }
    StartRoutine(SetStartSettings());
}

void NoiseController::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<PlayerRestoredEvent>(this, &NoiseController::OnPlayerRestored);
    bus_ = {};
    // Cleared only if it still names this controller; one that started later keeps its place.
    if (instance_.Get() == this) instance_ = {};
}

void NoiseController::OnPlayerRestored(const PlayerRestoredEvent&) { ActivateHuntEnemies(); }

platform::Routine NoiseController::SetStartSettings() {
    const platform::WeakRef<NoiseController> self(this);
    while (!LocationSaveManager::Instance() || !LocationSaveManager::Instance()->IsLoaded()) {
        co_await platform::NextFrame();
        if (!self.Get()) co_return;
    }
    // The saved deadline is absolute, so time away counts: with a deadline of 1000 and a clock of
    // 940, 60 s remain. The initial 0 or a deadline already reached starts nothing here. AddNoise
    // may have begun a clearing during the wait above, hence the flag check.
    const std::int64_t remaining = state_.timeClearNoiseLevel - Now();
    if (remaining >= 1 && !isClearing_) {
        platform::Log::Info("[Noise] The noise clears in " + std::to_string(remaining) + " s", this);
        StartClearing(static_cast<std::int32_t>(remaining));
    }
    started_ = true;
    // One lookup serves both the preparation and the hunt. The raw pointers are used without a
    // wait in between.
    std::vector<platform::GameObject*> enemies = MeleeEnemiesUnderRoot();
    if (IRaidHunters* hunters = IRaidHunters::Provider())
        for (platform::GameObject* enemy : enemies) hunters->PrepareHunter(*enemy);
    ActivateHuntEnemies(enemies);
}

void NoiseController::AddNoise(std::int32_t value) {
    if (!usable_) return;
    // At the cap nothing is added, no wave is checked and the bar stays still. Below it the sum is
    // clamped: 95 plus 10 with a cap of 100 gives 100, which then also enters the block below.
    if (state_.noiseLevel < state_.maxNoiseLevel) {
        state_.noiseLevel = std::clamp(state_.noiseLevel + value, 0, state_.maxNoiseLevel);
        platform::Log::Info("[Noise] Noise " + std::to_string(state_.noiseLevel) + " of " +
                                std::to_string(state_.maxNoiseLevel),
                            this);
        CheckWave();
        if (NoiseBarView* bar = noiseBar_.Get()) StartRoutine(bar->ShowNoise(state_.noiseLevel));
    }
    if (state_.noiseLevel >= state_.maxNoiseLevel && !isClearing_) {
        // With thresholds 30, 60 and 90 the cap becomes 61, so after the clearing the level no
        // longer reaches the third wave. The new cap and the deadline are both part of the saved
        // state.
        state_.maxNoiseLevel = waveSet_.NoiseWaves[1].NoiseLevel + 1;
        state_.timeClearNoiseLevel = Now() + kClearSeconds;
        platform::Log::Info("[Noise] The bar is full: the noise clears in " + std::to_string(kClearSeconds) + " s",
                            this);
        StartClearing(kClearSeconds);
    }
}

void NoiseController::StartClearing(std::int32_t delay) {
    // Set before the routine is started, so another AddNoise during the delay cannot start a
    // second clearing.
    isClearing_ = true;
    StartRoutine(ClearNoise(delay));
}

platform::Routine NoiseController::ClearNoise(std::int32_t delay) {
    const platform::WeakRef<NoiseController> self(this);
    co_await platform::WaitSeconds(static_cast<float>(delay));
    if (!self.Get()) co_return;
    // Level and wave count go back together, so the waves come again from index 0. The cap is left
    // as AddNoise lowered it.
    state_.noiseLevel = 0;
    state_.activatedWaves = 0;
    isClearing_ = false;
    platform::Log::Info("[Noise] The noise has cleared", this);
}

void NoiseController::CheckWave() {
    const auto index = static_cast<std::size_t>(state_.activatedWaves);
    // Only the next wave in line is tested. With thresholds 30 and 60, a jump from 0 to 70 brings
    // wave 0, and wave 1 has to wait for a later call that adds noise. Once all waves are used,
    // the index equals the size and nothing comes.
    if (index >= waveSet_.NoiseWaves.size() || state_.noiseLevel < waveSet_.NoiseWaves[index].NoiseLevel) return;
    if (framework::EventManager* bus = InteractableObject::Bus())
        bus->Publish(RaidWaveSpawnedEvent(state_.activatedWaves));
    // Counted before the spawning, so a wave that finds no spawn point is used up and not tried
    // again.
    ++state_.activatedWaves;
    platform::Log::Info("[Noise] Wave " + std::to_string(index) + " comes", this);
    SpawnWave(waveSet_.NoiseWaves[index]);
}

void NoiseController::SpawnWave(const NoiseWaveEntity& wave) {
    PlayerMovementController* player = PlayerMovementController::Instance();
    // Without a player the distances are measured from the zero point.
    const platform::Vector3 playerAt = player ? player->GetTransform().Position() : platform::Vector3{};
    std::vector<platform::Vector3> candidates;
    for (const auto& point : spawnPoints)
        if (platform::Transform* at = point.Get())
            if (platform::Vector3::Distance(at->Position(), playerAt) > kMinSpawnDistance)
                candidates.push_back(at->Position());
    if (candidates.empty()) {
        platform::Log::Info("[Noise] No spawn point is far enough from the player: the wave brings no one", this);
        return;
    }
    platform::Transform* root = GameManagerSceneController::FindTaggedTransform(kEnemiesRoot);
    for (const WaveEnemyEntity& entry : wave.Enemies) {
        for (std::int32_t n = 0; n < entry.Amount; ++n) {
            // Loaded for each single enemy, so a missing prefab with an Amount of 3 is logged
            // three times while the other entries still spawn.
            const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>("Enemy/" + entry.EnemyName);
            if (!prefab) {
                platform::Log::Write(platform::LogLevel::Exception, "Null Prefab" + entry.EnemyName, this);
                continue;
            }
            // Each enemy draws its own point, so one wave can come from several sides. The upper
            // bound of the integer Range is exclusive, which keeps the index inside the list.
            const platform::Vector3 base =
                candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
            const platform::Vector3 spot{base.x + static_cast<float>(platform::Random::Range(-3, 3)), base.y,
                                         base.z + static_cast<float>(platform::Random::Range(-3, 3))};
            platform::GameObject* made = platform::Instantiate(*prefab, root);
            if (!made) continue;
            platform::NavMeshHit hit;
            // The scattered spot may lie off the walkable area, so it is moved to the mesh within
            // kNavSnap. If none is found, the enemy stays where Instantiate put it.
            if (platform::NavMesh::SamplePosition(spot, hit, kNavSnap, 1)) made->GetTransform().SetPosition(hit.position);
            if (IRaidHunters* hunters = IRaidHunters::Provider()) {
                // A new hunter chases at once and does not wait for its turn in the gradual hunt,
                // which passes over enemies already chasing.
                hunters->StartChase(*made);
                hunters->PrepareHunter(*made);
            }
        }
    }
}

std::vector<platform::GameObject*> NoiseController::MeleeEnemiesUnderRoot() {
    platform::Transform* root = GameManagerSceneController::FindTaggedTransform(kEnemiesRoot);
    IRaidHunters* hunters = IRaidHunters::Provider();
    // With no root or no provider the list is empty, and the hunt started with it ends by itself.
    if (!root || !hunters) return {};
    return hunters->MeleeEnemies(*root);
}

void NoiseController::ActivateHuntEnemies() {
    ActivateHuntEnemies(MeleeEnemiesUnderRoot());
}

void NoiseController::ActivateHuntEnemies(const std::vector<platform::GameObject*>& enemies) {
    // The hunt lasts many seconds and enemies can die meanwhile, so the raw pointers become weak
    // handles before the routine first waits.
    std::vector<platform::WeakRef<platform::GameObject>> held;
    for (platform::GameObject* enemy : enemies) held.emplace_back(enemy);
    StartRoutine(ActivateHuntEnemiesRoutine(std::move(held)));
}

platform::Routine NoiseController::ActivateHuntEnemiesRoutine(
    std::vector<platform::WeakRef<platform::GameObject>> enemies) {
    const platform::WeakRef<NoiseController> self(this);
    while (true) {
        IRaidHunters* hunters = IRaidHunters::Provider();
        if (!hunters) co_return;
        // Done anew each round, because enemies die or notice the player by themselves during the
        // wait. What remains is alive and idle, so the pick below can be dereferenced.
        std::erase_if(enemies, [hunters](const platform::WeakRef<platform::GameObject>& enemy) {
            return !enemy.Get() || enemy.Get()->IsDestroyFlagged() || hunters->IsChasing(*enemy.Get());
        });
        if (enemies.empty()) {
            co_await platform::NextFrame();
            co_return;
        }
        // With three idle enemies one starts now, another after the first wait and the last after
        // the second; the round after that finds the list empty and ends.
        const auto pick = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(enemies.size())));
        hunters->StartChase(*enemies[pick].Get());
        // The added 1 makes kHuntMaxSeconds itself a possible wait, as the upper bound is
        // exclusive.
        co_await platform::WaitSeconds(static_cast<float>(platform::Random::Range(kHuntMinSeconds, kHuntMaxSeconds + 1)));
        if (!self.Get()) co_return;
    }
}

} // namespace game
