// Validating player names on the shipped game's name controller: 10,000 names
// of Latin, Cyrillic, Greek, CJK and mixed text, with and without forbidden
// characters, of lengths around and past the limits, each checked by the
// rules the name popup applies (characters, UTF-16 length, differs from the
// current name).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/engine/ObjectApi.h"

namespace {

std::vector<std::string> MixedNames(std::size_t count) {
    const std::vector<std::string> pieces = {"a", "Z", "7", "_", "ж", "Ω", "名", "é", " ", ",", "-", "!", "😀", "ß"};
    std::mt19937 random(10000);
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t length = 1 + random() % 20;
        std::string name;
        for (std::size_t j = 0; j < length; ++j) {
            // Mostly word characters, so that most names reach the length check.
            const std::size_t piece = random() % 10 < 8 ? random() % 8 : random() % pieces.size();
            name += pieces[piece];
        }
        names.push_back(std::move(name));
    }
    return names;
}

void BM_ValidateTenThousandNames(benchmark::State& state) {
    benchgame::BenchGame game;
    const auto controllers = platform::FindObjectsOfType<game::NameChangeController>(true);
    if (controllers.empty()) {
        state.SkipWithError("no name controller");
        return;
    }
    game::NameChangeController& controller = *controllers.front();
    const std::vector<std::string> names = MixedNames(10000);
    std::int64_t valid = 0;
    for (auto _ : state) {
        for (const std::string& name : names) valid += controller.IsValidName(name) ? 1 : 0;
        benchmark::DoNotOptimize(valid);
    }
    state.counters["valid share"] = static_cast<double>(valid) / static_cast<double>(state.iterations() * names.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_ValidateTenThousandNames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
