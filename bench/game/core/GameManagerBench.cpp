// One save point of the shipped boot scene with every section of the game
// manager filled: vitals, all five buffs, location, trader, time of day. The
// save point writes the time markers, every framework model (the PrefsStore
// snapshot among them) and flushes the SQLite preferences file.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/GameTypes.h"
#include "game/GameBootstrap.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/events/SaveEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "screens/ScreenTypes.h"

namespace {

class ManagerDataFolder {
public:
    ManagerDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-bench-gm-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ManagerDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void FillSections(game::GameManager& manager) {
    auto& stats = manager.Stats();
    stats.SetRadiation(12, false);
    stats.SetHp(70, false);
    stats.SetFood(55, false);
    stats.SetWater(48, false);
    int n = 0;
    for (auto& buff : stats.Buffs()) {
        ++n;
        buff.Apply(1.5f * static_cast<float>(n));
        buff.Start(1'800'000'000 + n);
        buff.SetEndDate(1'800'003'600 + n);
        buff.ApplyIcon(300 + n);
    }
    manager.Map().SetLocationName("Suburbs");
    manager.Map().SetNameNextScene("CKS");
    manager.Map().SetRandomTimeLock(4);
    manager.Map().EnterHomeLocation();
    manager.Npc().SetTrader("Trader", 88);
    manager.Npc().SetScavengerShop("1:2;3:4;5:6");
    manager.TimeController()->SetCurrentTimeOfDay(0.62f);
}

void BM_GameManagerSavePoint(benchmark::State& state) {
    ManagerDataFolder data;
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet);
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = data.Path();
    options.persistentPreferences = true;
    platform::Engine engine(std::move(options));
    game::screens::RegisterScreens();
    game::RegisterGameComponents();
    platform::SceneManager::LoadScene(0);
    engine.RunUntil(
        [] {
            auto* root = game::GameBootstrap::Instance();
            return root && root->StartupDone() && game::GameManager::Instance();
        },
        30);
    engine.StepFrames(2);
    game::GameManager& manager = *game::GameManager::Instance();
    FillSections(manager);
    framework::EventManager& bus = *manager.Bus();
    float hp = 70;
    for (auto _ : state) {
        hp = hp > 60 ? 50 : 70;
        manager.Stats().SetHp(hp, false);  // something new to commit each time
        bus.Publish<game::SaveRequestedEvent>();
    }
    engine.Quit();
}
BENCHMARK(BM_GameManagerSavePoint)->Unit(benchmark::kMillisecond);

} // namespace
