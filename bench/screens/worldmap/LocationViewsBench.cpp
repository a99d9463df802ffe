// The world map's location views on the shipped "Locations" scene: building
// the model and card of 60 walkable locations (spread over a 10 x 6 block of
// map cells), and one frame of card placement over those 60 cards (each card
// put on its model's screen point and scaled by its distance).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationsModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "screens/worldmap/locations/LocationMap2DView.h"
#include "screens/worldmap/locations/LocationsUIController.h"

namespace {

constexpr int kLocations = 60;

// The shipped map with 60 extra walkable locations the panel has not seen yet.
class BenchMap {
public:
    BenchMap() {
        platform::Engine& engine = game_.Engine();
        game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
        engine.RunUntil([] { return platform::FindObjectOfType<game::worldmap::LocationsUIController>() != nullptr; },
                        300);
        engine.StepFrames(3);
        ui = platform::FindObjectOfType<game::worldmap::LocationsUIController>();
        auto* model = platform::FindObjectOfType<game::LocationsModel>();
        game::LocationEntity* mill = model ? model->GetLocation("OldMill") : nullptr;
        if (!ui || !mill) std::abort();
        view_.LocationId = "OldMill";
        view_.Complexity = 2;
        records_.reserve(kLocations);
        for (int i = 0; i < kLocations; ++i) {
            records_.emplace_back("BenchSite" + std::to_string(i), mill->ViewName());
            game::LocationSaveData& record = records_.back();
            record.PositionText =
                game::FormatLocationPosition({static_cast<float>(i % 10 - 5) * 250, static_cast<float>(i / 10 - 3) * 250});
            record.Name = "Destinations_Name/OldMill";
            record.State = game::LocationState::IsActive;
            record.ExpireTime = 1;
            entities.push_back(std::make_unique<game::LocationEntity>(mill->Config(), record, &view_));
            entities.back()->SetIsCanWalk(true);
        }
    }
    platform::Engine& Engine() { return game_.Engine(); }
    void Build() {
        for (auto& location : entities) ui->OnLocationChanged(*location);
    }
    void Retire() {
        for (auto& location : entities) {
            location->Record().State = game::LocationState::IsNotActive;
            ui->OnLocationChanged(*location);
            location->Record().State = game::LocationState::IsActive;
        }
        Engine().Step();
    }

    game::worldmap::LocationsUIController* ui = nullptr;
    std::vector<std::unique_ptr<game::LocationEntity>> entities;

private:
    benchgame::BenchGame game_;
    game::LocationViewParametersConfig view_;
    std::vector<game::LocationSaveData> records_;
};

void BM_BuildViewsOf60Locations(benchmark::State& state) {
    BenchMap map;
    std::size_t views = 0;
    for (auto _ : state) {
        map.Build();
        state.PauseTiming();
        views = map.ui->ViewCount();
        map.Retire();
        state.ResumeTiming();
    }
    state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_BuildViewsOf60Locations)->Unit(benchmark::kMicrosecond);

void BM_CardPlacementFrameOf60Cards(benchmark::State& state) {
    BenchMap map;
    map.Build();
    std::vector<game::worldmap::LocationMap2DView*> cards;
    for (auto& location : map.entities)
        if (auto* card = map.ui->Card(location->LocationId())) cards.push_back(card);
    if (cards.size() != static_cast<std::size_t>(kLocations)) std::abort();
    for (auto _ : state)
        for (auto* card : cards) card->LateUpdate();
    state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_CardPlacementFrameOf60Cards)->Unit(benchmark::kMicrosecond);

}  // namespace
