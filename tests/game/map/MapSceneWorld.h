#pragma once
// Fixtures of the world map's travel tests: a game clock the test sets, a
// game manager, and the map scene's models and controllers built on scene
// objects with rows given the way the balance injection does.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameControllersHost.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/travel/IShopOpener.h"
#include "game/map/travel/MapEnterController.h"
#include "game/map/travel/MapMoveController.h"
#include "game/map/travel/PathController.h"
#include "game/map/waves/LocationWaveController.h"
#include "game/map/waves/RaidersController.h"
#include "game/map/world/MapController.h"
#include "game/map/locations/LocationConditionsController.h"
#include "game/map/locations/NeighboursNamesAssetsCollection.h"
#include "game/crafting/GameEventRecords.h"
#include "game/map/locations/LocationEvents.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/travel/TravelEvents.h"
#include "game/map/waves/WaveEvents.h"
#include "game/map/world/MapEvents.h"
#include "services/time/TimeService.h"
#include "tests/game/map/MapWorld.h"

namespace gametest {

// The time service's answer, set by the test; every frame re-reads it.
class SetTime {
public:
    SetTime() {
        auto behaviour = std::make_unique<Behaviour>();
        behaviour_ = behaviour.get();
        service_.SetBehaviour(std::move(behaviour));
        service_.SetClock(&clock_);
        started_ = service_.Initialize();
    }
    // Unix milliseconds.
    void Set(std::int64_t ms) {
        behaviour_->ms = ms;
        service_.UpdateTime();
    }
    void Advance(std::int64_t ms) { Set(behaviour_->ms + ms); }
    std::int64_t Ms() const { return behaviour_->ms; }
    static std::int64_t Ticks() { return game::GameClock::NowTicksStatic(); }

private:
    struct Behaviour : services::ITimeServiceBehaviour {
        std::int64_t ms = 1'798'000'000'000;
        std::int64_t GetTime() override { return ms; }
        platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
        std::string_view Id() const override { return "Set"; }
    };
    // Reports more than a second of real time at every reading, so every update re-reads.
    struct Rereading : services::FrameClock {
        mutable double now = 0;
        double RealtimeSinceStartup() const override { return now += 2.0; }
        float UnscaledDeltaTime() const override { return 0; }
    };
    Rereading clock_;
    services::TimeService service_;
    Behaviour* behaviour_ = nullptr;
    platform::Task<bool> started_;
};

// Records what the map asked of the shop.
class ShopRecorder : public framework::ModellessSceneController, public game::IShopOpener {
    HF_TYPE_BODY(ShopRecorder)
public:
    void OpenShopAtCategory(const std::string& category) override { opened.push_back(category); }
    std::vector<std::string> opened;
};
HF_TYPE(ShopRecorder, "Tests.Game.Map.ShopRecorder", HF_BASES(framework::ModellessSceneController))

// The map's bus events, one line each, in order.
class BusLog : public platform::Object {
    HF_TYPE_BODY(BusLog)
public:
    void Watch(framework::EventManager& bus) {
        bus.Subscribe<game::PlayerWaveEndingEvent>(this, &BusLog::OnEnding);
        bus.Subscribe<game::PlayerSpeedUpMovementEvent>(this, &BusLog::OnSpeedUp);
        bus.Subscribe<game::NeedEnergySpeedUpEvent>(this, &BusLog::OnNeedEnergy);
        bus.Subscribe<game::PlayerEnterLocationEvent>(this, &BusLog::OnEntered);
        bus.Subscribe<game::OpenSceneLocationEvent>(this, &BusLog::OnOpen);
        bus.Subscribe<game::LocationSelectEvent>(this, &BusLog::OnSelect);
        bus.Subscribe<game::VisitCountEventData>(this, &BusLog::OnVisit);
        bus.Subscribe<game::RaiderAttackCancelledEvent>(this, &BusLog::OnCancelled);
        bus.Subscribe<game::LocationLoadRequestEvent>(this, &BusLog::OnLoadRequest);
    }
    std::vector<std::string> lines;
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    void OnEnding(const game::PlayerWaveEndingEvent& e) { lines.push_back("Ending:" + e.StartLocationId + ">" + e.EndLocationId); }
    void OnSpeedUp(const game::PlayerSpeedUpMovementEvent&) { lines.push_back("SpeedUp"); }
    void OnNeedEnergy(const game::NeedEnergySpeedUpEvent& e) {
        lines.push_back("NeedEnergy:" + e.StartLocationId.Id + ">" + e.EndLocation.Id);
    }
    void OnEntered(const game::PlayerEnterLocationEvent& e) { lines.push_back("Entered:" + e.Location.Id); }
    void OnOpen(const game::OpenSceneLocationEvent& e) {
        lines.push_back("Open:" + e.Id.value_or("none") + (e.IsEnter ? "/enter" : "/map"));
    }
    void OnSelect(const game::LocationSelectEvent& e) { lines.push_back("Select:" + e.LocationId.Id); }
    void OnVisit(const game::VisitCountEventData& e) { lines.push_back("Visit:" + std::to_string(e.VisitCount)); }
    void OnCancelled(const game::RaiderAttackCancelledEvent& e) { lines.push_back("Cancelled:" + std::to_string(e.GoldPaid)); }
    void OnLoadRequest(const game::LocationLoadRequestEvent& e) { lines.push_back("Load:" + e.Name); }
};
HF_TYPE(BusLog, "Tests.Game.Map.BusLog", HF_BASES(platform::Object))

inline game::CalculateWayConfig Way(game::MoveType type, float timeCoefficient, int timeMin, int timeMax,
                                    float valueCoefficient, int valueMin, int valueMax) {
    game::CalculateWayConfig row;
    row.TypeMove = type;
    row.TimeCoefficient = timeCoefficient;
    row.TimeMin = timeMin;
    row.TimeMax = timeMax;
    row.ValueCoefficient = valueCoefficient;
    row.ValueMin = valueMin;
    row.ValueMax = valueMax;
    return row;
}

// Walk 1 s per unit, free; run 0.5 s and 0.1 energy per unit; drive 0.25 s and 0.05 fuel per unit.
inline std::vector<game::CalculateWayConfig> TestWays() {
    using game::MoveType;
    return {Way(MoveType::Walk, 1.0f, 10, 5000, 0, 0, 0), Way(MoveType::Run, 0.5f, 10, 5000, 0.1f, 1, 500),
            Way(MoveType::Drive, 0.25f, 10, 5000, 0.05f, 1, 500)};
}

struct MapRows {
    std::vector<game::LocationsConfig> locations = SmallTable();
    std::vector<game::LocationsConditionConfig> conditions;
    std::vector<game::CalculateWayConfig> ways = TestWays();
    std::vector<game::LocationWaveConfig> waves;
    std::vector<game::WaveConditionConfig> waveConditions;
    // Saved state as a former run left it.
    std::optional<game::LocationWaveData> savedWaves;
    std::optional<game::MapData> savedMap;
};

class MapSceneWorld : public MapWorld {
protected:
    MapSceneWorld() {
        // The neighbours' nicknames asset, as the game registers it.
        game::NeighboursNamesAssetsCollection::RegisterAssetType();
        time.Set(1'798'000'000'000);
    }

    // The map scene: models (woken, given their rows), then the controllers on one host.
    // Without `step` the scene starts at the test's next frame.
    void OpenMap(MapRows rows = {}, bool step = true) {
        if (!game::GameManager::Instance()) manager = StartGameManager();
        manager = game::GameManager::Instance();
        auto& models = platform::GameObject::Create("LocationModels");
        locationsModel = &models.AddComponent<game::LocationsModel>();
        locationsModel->InjectBalance(std::move(rows.locations));
        locationsModel->InjectBalance(std::vector<game::LocationViewParametersConfig>{});
        conditionModel = &models.AddComponent<game::LocationsConditionModel>();
        conditionModel->InjectBalance(std::move(rows.conditions));
        pathModel = &models.AddComponent<game::PathModel>();
        pathModel->InjectBalance(std::move(rows.ways));
        waveModel = &models.AddComponent<game::LocationWaveModel>();
        waveModel->InjectBalance(std::move(rows.waves));
        waveModel->InjectBalance(std::move(rows.waveConditions));
        if (rows.savedWaves) waveModel->InjectData(*rows.savedWaves);
        mapModel = &models.AddComponent<game::MapModel>();
        if (rows.savedMap) mapModel->InjectData(*rows.savedMap);
        bus.Watch(Bus());

        auto& go = platform::GameObject::Create("LocationControllers");
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        stats = &go.AddComponent<game::StatusStatsProvider>();
        go.AddComponent<game::LocationConditionsController>();
        locations = &go.AddComponent<game::LocationsController>();
        path = &go.AddComponent<game::PathController>();
        waves = &go.AddComponent<game::LocationWaveController>();
        raiders = &go.AddComponent<game::RaidersController>();
        move = &go.AddComponent<game::MapMoveController>();
        enter = &go.AddComponent<game::MapEnterController>();
        shop = &go.AddComponent<ShopRecorder>();
        map = &go.AddComponent<game::MapController>();
        go.SetActive(true);
        if (step) Step();
    }

    game::LocationEntity& Location(const std::string& id) { return *locationsModel->GetLocation(id); }
    // Puts a location at a cell and makes it active (it may then be travelled to).
    void Place(const std::string& id, float x, float y) {
        locationsModel->SetPosition(id, {x, y});
        locationsModel->SetState(id, game::LocationState::IsActive);
    }
    // Steps past the due checks (once a second of game time).
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30) + 2); }

    SetTime time;
    BusLog bus;
    game::GameManager* manager = nullptr;
    game::LocationsModel* locationsModel = nullptr;
    game::LocationsConditionModel* conditionModel = nullptr;
    game::PathModel* pathModel = nullptr;
    game::LocationWaveModel* waveModel = nullptr;
    game::MapModel* mapModel = nullptr;
    game::StatusStatsProvider* stats = nullptr;
    game::LocationsController* locations = nullptr;
    game::PathController* path = nullptr;
    game::LocationWaveController* waves = nullptr;
    game::RaidersController* raiders = nullptr;
    game::MapMoveController* move = nullptr;
    game::MapEnterController* enter = nullptr;
    ShopRecorder* shop = nullptr;
    game::MapController* map = nullptr;
};

} // namespace gametest
