// The battle pass's two heavy steps: building the entities of five seasons of
// 100 levels with four rewards each (2,000 reward entities) over fresh saved
// data, and one AddExperience that carries across all 100 levels of a season.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "game/progression/battlepass/BattlePassModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

constexpr int kLevels = 100;
constexpr std::int32_t kPoints = 100;

// The model and controller on one object, outside any core: the controller is
// handed its model and a bus of its own.
class BattlePassBenchWorld {
public:
    explicit BattlePassBenchWorld(int seasons) : capture_(quiet_), engine_(platform::EngineOptions{}) {
        auto& go = platform::GameObject::Create("BattlePass");
        model = &go.AddComponent<game::BattlePassModel>();
        controller = &go.AddComponent<game::BattlePassController>();
        std::vector<game::BattlePassConfig> configs;
        std::vector<game::BattlepassLevel> levels;
        std::vector<game::BattlepassReward> rewards;
        const char* items[] = {"wood", "nails", "gold", "bandage"};
        for (int s = 0; s < seasons; ++s) {
            game::BattlePassConfig config;
            config.Name = "Season" + std::to_string(s);
            config.IsEnabled = true;
            config.StartTime = platform::DateTime(2025, 1, 1);
            config.EndTime = platform::DateTime(2031, 1, 1);
            config.Duration = platform::TimeSpan(28, 0, 0, 0);
            configs.push_back(config);
            for (int level = 1; level <= kLevels; ++level) {
                levels.push_back({config.Name, level, kPoints});
                for (int r = 0; r < 4; ++r) rewards.push_back({config.Name, level, r + 1, items[r], r == 3, false});
            }
        }
        model->InjectBalance(std::move(rewards));
        model->InjectBalance(std::move(levels));
        model->InjectBalance(std::move(configs));
        controller->SetModel(model);
        controller->SetEventManager(&bus_);
        controller->SetClock([] { return std::optional<platform::DateTime>(platform::DateTime(2026, 6, 1)); });
        controller->SetPlayerLevelReader([] { return 10; });
        controller->SetItemLookup([](std::string_view name) -> std::optional<std::uint32_t> {
            return static_cast<std::uint32_t>(name.size());
        });
    }

    // Fresh saved data, the entities built again.
    void Rebuild() {
        model->InjectData({});
        controller->Initialize();
    }

    game::BattlePassModel* model = nullptr;
    game::BattlePassController* controller = nullptr;

private:
    platform::MemoryLogSink quiet_;
    platform::ScopedLogSink capture_;
    platform::Engine engine_;
    framework::EventManager bus_;
};

void BM_BattlePassInitialiseFiveSeasons(benchmark::State& state) {
    BattlePassBenchWorld world(5);
    for (auto _ : state) {
        world.Rebuild();
        benchmark::DoNotOptimize(world.controller->TryGetBattlePass("Season4"));
    }
    state.counters["rewards"] = 5 * kLevels * 4;
}
BENCHMARK(BM_BattlePassInitialiseFiveSeasons)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BattlePassExperienceAcrossHundredLevels(benchmark::State& state) {
    BattlePassBenchWorld world(1);
    for (auto _ : state) {
        state.PauseTiming();
        world.Rebuild();
        world.controller->SetCurrent(world.controller->TryGetBattlePass("Season0"));
        state.ResumeTiming();
        world.controller->AddExperience(kLevels * kPoints);
        benchmark::DoNotOptimize(world.controller->Current()->Level());
    }
}
BENCHMARK(BM_BattlePassExperienceAcrossHundredLevels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
