#include <benchmark/benchmark.h>

#include <string>

#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/SourcePaths.h"

namespace {

// Looking up an item name through the facade, as the inventory screens do per slot.
void BM_GetTranslation(benchmark::State& state) {
    auto db = platform::LocalizationDatabase::LoadFile(std::string(HF_CONTENT_DIR) + "/localization/table.json");
    db.Bind();
    for (auto _ : state) benchmark::DoNotOptimize(platform::LocalizationManager::GetTranslation("Items_Name/Item_1"));
}
BENCHMARK(BM_GetTranslation);

void BM_LoadTable(benchmark::State& state) {
    const std::string path = std::string(HF_CONTENT_DIR) + "/localization/table.json";
    for (auto _ : state) benchmark::DoNotOptimize(platform::LocalizationDatabase::LoadFile(path));
}
BENCHMARK(BM_LoadTable);

}  // namespace
