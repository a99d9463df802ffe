// The saved-games stand-in over a folder of 200 snapshots: listing them all,
// and reading the one of 1 MB, as a start-up's cloud fetch and load do.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/SavedGamesStandIn.h"

namespace platform::bench {
namespace {

constexpr int kSnapshots = 200;
constexpr std::size_t kLarge = 1024 * 1024;

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-saved-games-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        SnapshotFolder folder(path_);
        for (int i = 0; i < kSnapshots; ++i) {
            const std::size_t size = i == 0 ? kLarge : 4 * 1024;
            folder.Write(Metadata(i), std::vector<std::byte>(size, std::byte{0x5A}));
        }
        client_ = std::make_shared<SavedGamesStandIn>(path_);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    static SnapshotMetadata Metadata(int i) {
        return SnapshotMetadata{"CloudKey_main_1.0_1_Sep_" + std::to_string(638700000000000000LL + i), "", TimeSpan(),
                                DateTime(2026, 12, 30, 8, 0, 0, DateTimeKind::Utc)};
    }
    SavedGamesStandIn& Client() { return *client_; }

private:
    std::filesystem::path path_;
    std::shared_ptr<SavedGamesStandIn> client_;
};

void BM_FetchAllSnapshots(benchmark::State& state) {
    Folder folder;
    std::size_t listed = 0;
    for (auto _ : state) {
        // With no latency the stand-in answers before the call returns.
        folder.Client().FetchAllSavedGames(SavedGameDataSource::ReadCacheOrNetwork,
                                           [&](SavedGameRequestStatus, std::vector<SnapshotMetadata> list) {
                                               listed = list.size();
                                           });
        benchmark::DoNotOptimize(listed);
    }
    if (listed != kSnapshots) state.SkipWithError("the fetch did not list every snapshot");
}
BENCHMARK(BM_FetchAllSnapshots)->Unit(benchmark::kMicrosecond);

void BM_ReadOneMegabyteSnapshot(benchmark::State& state) {
    Folder folder;
    std::size_t read = 0;
    const SnapshotMetadata large = Folder::Metadata(0);
    for (auto _ : state) {
        folder.Client().ReadBinaryData(large, [&](SavedGameRequestStatus, std::vector<std::byte> bytes) {
            read = bytes.size();
        });
        benchmark::DoNotOptimize(read);
    }
    if (read != kLarge) state.SkipWithError("the read did not give the whole snapshot");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kLarge));
}
BENCHMARK(BM_ReadOneMegabyteSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace platform::bench
