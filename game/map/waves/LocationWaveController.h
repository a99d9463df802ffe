#pragma once
// Starts, checks and ends the world map's waves. Trips are started by the move
// controller; scripted waves from their rows when the wave view builds its
// list and their conditions hold. Once a second (game time) every wave whose
// end time has come is finished: the end of the player's trip is the arrival,
// the end of a raider or zombie wave sets the flag the home scene turns into
// an attack. Waves that fell due while the game was closed end at the first
// check.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/travel/PathRows.h"
#include "game/map/waves/LocationWaveModel.h"
#include "game/map/waves/WaveRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MapController;
struct EndWaveCommandEvent;

class LocationWaveController : public framework::SceneController<LocationWaveModel> {
    HF_TYPE_BODY(LocationWaveController)
public:
    static constexpr const char* kPlayerMove = "PlayerMove";
    static constexpr const char* kRaiderWave = "RaiderWave";
    static constexpr const char* kZombieWave = "ZombieWave";
    static constexpr const char* kRaiderFlag = "RaiderIsWave";
    static constexpr const char* kZombieFlag = "ZombiesIsWave";

    using PositionProvider = std::function<std::optional<platform::Vector2>(const LocationsId&)>;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

    void SetPositionProvider(PositionProvider provider) { positions_ = std::move(provider); }
    std::shared_ptr<LocationWaveEntity> FindWave(const std::string& waveId) const;
    // Starts a trip, or moves the end of the running wave of the id (a speed-up).
    void StartWave(const std::string& waveId, const LocationEntity& start, const LocationEntity& end,
                   const PathParameters& path, WaveKind kind, float progress);
    // Starts the scripted waves that are due, then appends one entry per running
    // wave. A wave whose locations have no position is logged and left out.
    void BuildWaveList(std::vector<WaveParameters>& waves);
    void FinishWave(const LocationWaveEntity& wave);
    // Whether the row's conditions hold now; a row naming an unknown condition never holds.
    bool ConditionsHold(const LocationWaveConfig& row) const;

    platform::Event<const WaveParameters&> WaveStarted;
    platform::Event<const std::string&> WaveFinished;

    // The due check, also run by Update once a second.
    void CheckDueWaves();

private:
    void OnEndWaveCommand(const EndWaveCommandEvent& event);
    float Measure(LocationConditionType type) const;

    platform::WeakRef<MapController> map_;
    PositionProvider positions_;
    double nextCheck_ = 0;
    bool subscribed_ = false;
};
HF_TYPE(LocationWaveController, "Scripts.Map.MVC.Controller.LocationWaveController",
        HF_BASES(framework::SceneController<LocationWaveModel>), .module = "Game")

} // namespace game
