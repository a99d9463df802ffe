#pragma once
// The noise of a raid location. Wrecking adds noise (AddNoise); each time the
// level passes the next wave's threshold one wave of hunters is made at spawn
// points away from the player (at most one wave per call); a full bar clears
// 120 s later, and from then on the cap stays one above the second wave's
// threshold. Every melee enemy of the location hunts: on the first frame and
// after each revival of the player one more starts to chase every 5 to 14 s.
//
// The wave set is chosen by id on the first frame. A set that is missing, has
// fewer than two waves or thresholds not strictly ascending is logged once,
// naming the asset and the id, and AddNoise then does nothing.
//
// After every reanimation of the player (PlayerRestoredEvent) the hunt starts
// again.
//
// The four numbers below are the location's saved state (SaverLoaderNoise).

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/noise/NoiseConfig.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Transform;
}

namespace framework {
class EventManager;
}

namespace game {

struct PlayerRestoredEvent;
class NoiseBarView;

struct NoiseState {
    std::int32_t maxNoiseLevel = 100;
    std::int64_t timeClearNoiseLevel = 0;
    std::int32_t noiseLevel = 0;
    std::int32_t activatedWaves = 0;
};

class NoiseController : public platform::Behaviour {
    HF_TYPE_BODY(NoiseController)
public:
    static constexpr std::int32_t kClearSeconds = 120;
    static constexpr float kMinSpawnDistance = 7.5f;
    static constexpr float kNavSnap = 3.0f;
    static constexpr int kHuntMinSeconds = 5;
    static constexpr int kHuntMaxSeconds = 14;
    static constexpr const char* kEnemiesRoot = "Enemy";

    // Scene settings.
    std::int32_t waveSetId = 0;
    platform::WeakRef<NoiseConfig> noiseConfig;
    std::vector<platform::WeakRef<platform::Transform>> spawnPoints;

    static NoiseController* Instance() { return instance_.Get(); }
    // Whole seconds of the game clock.
    static std::int64_t Now();

    void AddNoise(std::int32_t value);
    void ActivateHuntEnemies();
    void ActivateHuntEnemies(const std::vector<platform::GameObject*>& enemies);

    const NoiseState& State() const { return state_; }
    // A restored state (the saver); the clearing it implies starts on the first frame.
    void RestoreState(const NoiseState& state) { state_ = state; }
    bool IsClearing() const { return isClearing_; }
    const WaveEntity* WaveSet() const { return usable_ ? &waveSet_ : nullptr; }
    NoiseBarView* Bar() const { return noiseBar_.Get(); }
    bool Started() const { return started_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine SetStartSettings();
    platform::Routine ClearNoise(std::int32_t delay);
    platform::Routine ActivateHuntEnemiesRoutine(std::vector<platform::WeakRef<platform::GameObject>> enemies);
    void StartClearing(std::int32_t delay);
    void CheckWave();
    void SpawnWave(const NoiseWaveEntity& wave);
    static std::vector<platform::GameObject*> MeleeEnemiesUnderRoot();
    // The player came back after a reanimation: the hunt starts again.
    void OnPlayerRestored(const PlayerRestoredEvent&);

    static platform::WeakRef<NoiseController> instance_;
    platform::WeakRef<NoiseBarView> noiseBar_;
    WaveEntity waveSet_;
    bool usable_ = false;
    NoiseState state_;
    bool isClearing_ = false;
    bool started_ = false;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(NoiseController, "Noise.NoiseController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NoiseController, waveSetId, noiseConfig, spawnPoints)

} // namespace game
