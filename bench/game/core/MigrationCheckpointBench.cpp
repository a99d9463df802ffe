// A migration checkpoint of the whole PrefsStore and its rollback, over 5,000
// keys (a third each of integers, floats and texts): what a failed patch run
// costs at start.
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"

namespace {

void BM_MigrationCheckpointAndRollback(benchmark::State& state) {
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    for (int i = 0; i < 5'000; ++i) {
        const std::string key = "key" + std::to_string(i);
        switch (i % 3) {
            case 0: game::PrefsStore::SetInt(key, i); break;
            case 1: game::PrefsStore::SetFloat(key, static_cast<float>(i) * 0.5f); break;
            default: game::PrefsStore::SetString(key, "value of " + key); break;
        }
    }
    for (auto _ : state) {
        const game::DataPlayerPrefs checkpoint = game::DataPlayerPrefs::CreateCurrentState();
        // What a patch changed before it failed.
        game::PrefsStore::SetInt("key0", -1);
        game::PrefsStore::SetString("added by the patch", "x");
        benchmark::DoNotOptimize(checkpoint.RewritePlayerPerfs());
    }
}
BENCHMARK(BM_MigrationCheckpointAndRollback)->Unit(benchmark::kMicrosecond);

} // namespace
