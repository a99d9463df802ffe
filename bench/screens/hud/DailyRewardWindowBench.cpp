// Opening the daily reward window of the shipped home HUD on a 28-day streak
// (the shipped 7 cells and 21 copies of the first) and refreshing it once.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"

namespace {

// Boots the game to its home location, swaps the window's data source for a controller made here
// with 28 rows and a fixed clock, and tops the cells up to match. Each iteration then times one
// Open and one Refresh. Closing the window and letting 15 frames pass happens with the timer
// paused, so the next Open starts from a closed window. The controller is detached again once the
// loop ends.
void BM_DailyRewardWindowOpenAndRefresh28Days(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.StepFrames(3);
    const auto windows = platform::FindObjectsOfType<game::hud::DailyRewardWindow>(true);
    if (windows.size() != 1) {
        state.SkipWithError("the home HUD has no daily reward window");
        // Leaving here matters, since the code below dereferences the first window found.
        return;
    }
    game::hud::DailyRewardWindow& window = *windows.front();
    std::vector<game::DailyRewardConfigs> rows;
    // Row i = 27, the last, holds 28, 28, gold 37 and gold 74.
    for (int i = 0; i < 28; ++i) rows.push_back({i + 1, i + 1, "gold", 10 + i, "gold", 20 + 2 * i});
    platform::GameObject& host = platform::GameObject::Create("BenchStreak");
    auto& streak = host.AddComponent<game::DailyRewardController>();
    std::int64_t now = 1'800'000'000'000;
    streak.SetConfigs(std::move(rows));
    // The clock returns the same instant on each call, so the streak cannot move on to another day
    // during a long run.
    streak.SetClock([&now] { return now; });
    window.SetController(&streak);
    // This points at the cell itself and not at its slot in the vector, so it stays usable while
    // emplace_back grows the vector.
    game::hud::DailyRewardDayCell* first = window.cells.front().Get();
    while (window.cells.size() < 28) {
        auto& copy = platform::Instantiate(*first, first->GetGameObject().GetTransform().Parent());
        window.cells.emplace_back(&copy);
    }
    for (auto _ : state) {
        window.Open();
        window.Refresh();
        state.PauseTiming();
        window.Close();
        engine.StepFrames(15);
        state.ResumeTiming();
    }
    window.SetController(nullptr);
}
BENCHMARK(BM_DailyRewardWindowOpenAndRefresh28Days)->Unit(benchmark::kMicrosecond);

}  // namespace
