// A thousand increments through the desktop achievements store, each one
// written to the data folder as a player's progress would be.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/device/DesktopAchievementsClient.h"
#include "platform/runtime/Log.h"

namespace platform::bench {
namespace {

constexpr int kIncrements = 1000;

void ThousandIncrements(benchmark::State& state) {
    Log::SetEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("hf-achievements-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "descriptions.json")
        << R"({"Achievements": [{"Id": "hundred_kills", "Locked": "Put down a hundred", "Unlocked": "A hundred down", "Points": 25, "Steps": 100}]})";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(folder / "achievements.json");
        DesktopAchievementsClient client(folder / "descriptions.json", folder / "achievements.json");
        state.ResumeTiming();
        for (int i = 0; i < kIncrements; ++i) client.Increment("hundred_kills", 1, nullptr);
        benchmark::DoNotOptimize(client.Progress("hundred_kills").steps);
    }
    std::filesystem::remove_all(folder);
    Log::SetEnabled(true);
}
BENCHMARK(ThousandIncrements)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace platform::bench
