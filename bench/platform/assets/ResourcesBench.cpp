// Cost of Resources look-ups: a cache hit (the common case in gameplay code),
// a first load of many small text files, and a miss.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TextAsset.h"

namespace {

class BenchContent {
public:
    explicit BenchContent(int files) {
        std::random_device device;
        root_ = std::filesystem::temp_directory_path() / ("hf-assets-bench-" + std::to_string(device()));
        std::filesystem::create_directories(root_ / "resources/Configs");
        for (int i = 0; i < files; ++i) {
            std::ofstream(root_ / ("resources/Configs/config" + std::to_string(i) + ".json")) << R"({"value": )" << i
                                                                                               << "}";
        }
    }
    ~BenchContent() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

void BM_LoadCached(benchmark::State& state) {
    BenchContent content(16);
    platform::AssetDatabase database({content.Root(), {}, {}});
    database.Load<platform::TextAsset>("Configs/config3");
    for (auto _ : state) benchmark::DoNotOptimize(database.Load<platform::TextAsset>("Configs/config3"));
}
BENCHMARK(BM_LoadCached);

void BM_LoadMissCached(benchmark::State& state) {
    BenchContent content(16);
    platform::AssetDatabase database({content.Root(), {}, {}});
    for (auto _ : state) benchmark::DoNotOptimize(database.Load<platform::TextAsset>("Configs/absent"));
}
BENCHMARK(BM_LoadMissCached);

void BM_FirstLoadOfFolder(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    BenchContent content(files);
    for (auto _ : state) {
        platform::AssetDatabase database({content.Root(), {}, {}});
        benchmark::DoNotOptimize(database.LoadAll<platform::TextAsset>("Configs"));
    }
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(BM_FirstLoadOfFolder)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
