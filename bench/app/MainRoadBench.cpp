// The playable slice's two costs, headless in the shipped content:
// - a frame of the forest (Level02), the busiest location of the main road
//   (its creatures, the spawner's, 38 interactables, physics and navigation),
//   timed frame by frame once the forest has settled;
// - a save point there (SaveRequestedEvent: every saver and model written and
//   the store committed), beside its peer: writing as many bytes as the
//   store's file then holds to a file and syncing it.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-road-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::create_directory(path_ / "data");
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path Data() const { return path_ / "data"; }
    std::filesystem::path Peer() const { return path_ / "peer.bin"; }

private:
    std::filesystem::path path_;
};

constexpr int kSettleFrames = 90;  // the load, the fade and the spawner's first wave

bool InTheForest() {
    auto* saves = game::LocationSaveManager::Instance();
    return platform::SceneManager::GetActiveScene().name == "Level02" && saves && saves->IsLoaded();
}

// Runs the forest headless and hands each settled frame's end to `frame`,
// which answers whether to go on.
template <class Frame>
void RunTheForest(const BenchFolder& folder, Frame frame) {
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet, true);
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc));
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.scene = "Level02";
    options.frames = 1'000'000;
    int settled = 0;
    hollowfield::RunGame(options, folder.Data(), [&] {
        if (!InTheForest() || ++settled < kSettleFrames) return;
        if (!frame()) hollowfield::RequestGameQuit();
    });
}

void MainRoadForestFrame(benchmark::State& state) {
    BenchFolder folder;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> last;
    bool started = false;
    RunTheForest(folder, [&] {
        const Clock::time_point now = Clock::now();
        if (started) state.SetIterationTime(std::chrono::duration<double>(now - *last).count());
        last = now;
        started = true;
        return state.KeepRunning();
    });
}
BENCHMARK(MainRoadForestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// The size of the store's file after the forest's save points.
std::size_t StoredBytes(const std::filesystem::path& data) {
    return static_cast<std::size_t>(std::filesystem::file_size(data / platform::SqlitePreferences::FileName));
}

void MainRoadForestSavePoint(benchmark::State& state) {
    BenchFolder folder;
    using Clock = std::chrono::steady_clock;
    RunTheForest(folder, [&] {
        game::GameManager* manager = game::GameManager::Instance();
        if (!manager || !manager->Bus()) return false;
        const Clock::time_point begin = Clock::now();
        manager->Bus()->Publish(game::SaveRequestedEvent());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        return state.KeepRunning();
    });
    state.counters["store_bytes"] = static_cast<double>(StoredBytes(folder.Data()));
}
BENCHMARK(MainRoadForestSavePoint)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

// The peer: as many bytes as the store's file holds after a forest save
// point, written to a file and synced, as a save that rewrote it whole would.
void MainRoadSavePeerWriteAndSync(benchmark::State& state) {
    BenchFolder folder;
    RunTheForest(folder, [] {
        if (game::GameManager* manager = game::GameManager::Instance(); manager && manager->Bus())
            manager->Bus()->Publish(game::SaveRequestedEvent());
        return false;
    });
    const std::size_t size = StoredBytes(folder.Data());
    const std::string bytes(size, '\x5a');
    for (auto _ : state) {
        const int fd = open(folder.Peer().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            state.SkipWithError("cannot open the peer's file");
            break;
        }
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        fsync(fd);
        close(fd);
        benchmark::DoNotOptimize(written);
    }
    state.counters["store_bytes"] = static_cast<double>(size);
}
BENCHMARK(MainRoadSavePeerWriteAndSync)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
