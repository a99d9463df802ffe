// The shop window of the home HUD, in the booted game over a temporary data
// folder. The shipped lot table has fewer lots than a full shop carries, so the
// game runs on a copy of the content whose lot table repeats the shipped open
// lots of each category under new ids until the table holds 60 open lots in all
// seven categories.
//
// Opening the shop: the window shows, the strip's sections and tabs are laid
// out and the first category is selected (its scroll starts); it is closed
// again between openings, untimed.
//
// One tracking frame: the highlighted tab found from the scroll position over
// every section, as it runs each frame while the player drags the strip.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/shop/CategoryUIController.h"
#include "screens/shop/ShopUIController.h"
#include "tests/SourcePaths.h"

namespace {

constexpr int kLotsInShop = 60;

// A copy of the shipped content whose lot table holds kLotsInShop open lots,
// in a folder removed with the object.
class EnlargedShopContent {
public:
    EnlargedShopContent() : root_(folder_.Path() / "content") {
        std::filesystem::copy(HF_CONTENT_DIR, root_, std::filesystem::copy_options::recursive);
        const std::filesystem::path table = root_ / "balance" / "Scripts.Shop.Model.LotConfig.json";
        nlohmann::ordered_json rows = nlohmann::ordered_json::parse(std::ifstream(table));
        // The lots a fresh player sees: those locked on no other lot.
        std::vector<nlohmann::ordered_json> open;
        for (const auto& row : rows)
            if (row.value("LockOnIDs", std::string()).empty()) open.push_back(row);
        const int shipped = static_cast<int>(open.size());
        for (int i = 0; shipped > 0 && shipped + i < kLotsInShop; ++i) {
            nlohmann::ordered_json copy = open[static_cast<std::size_t>(i % shipped)];
            copy["LotId"] = 2000 + i;
            rows.push_back(std::move(copy));
        }
        std::ofstream(table) << rows.dump(1);
    }
    const std::filesystem::path& Path() const { return root_; }

private:
    benchgame::BenchDataFolder folder_;
    std::filesystem::path root_;
};

benchgame::BenchGameOptions OnContent(const EnlargedShopContent& content) {
    benchgame::BenchGameOptions options;
    options.contentDir = content.Path();
    return options;
}

// The booted game on the enlarged content, at home, with its one shop window.
struct HomeShop {
    EnlargedShopContent content;
    benchgame::BenchGame game{OnContent(content)};
    game::shop::ShopUIController* window = FindWindow(game);

    static game::shop::ShopUIController* FindWindow(benchgame::BenchGame& game) {
        platform::Engine& engine = game.Engine();
        engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
        engine.StepFrames(3);
        auto found = platform::FindObjectsOfType<game::shop::ShopUIController>(true);
        return found.size() == 1 && game::ShopController::Instance() ? found.front() : nullptr;
    }
};

void BM_ShopOpenEveryLot(benchmark::State& state) {
    HomeShop home;
    if (!home.window) {
        state.SkipWithError("the home location has no shop window");
        return;
    }
    game::ShopController* shop = game::ShopController::Instance();
    for (auto _ : state) {
        shop->OpenShop();
        state.PauseTiming();
        shop->CloseShop();
        state.ResumeTiming();
    }
    state.counters["lots"] = static_cast<double>(home.window->CellCount());
}
BENCHMARK(BM_ShopOpenEveryLot)->Unit(benchmark::kMicrosecond);

void BM_ShopTrackingFrame(benchmark::State& state) {
    HomeShop home;
    if (!home.window) {
        state.SkipWithError("the home location has no shop window");
        return;
    }
    game::ShopController::Instance()->OpenShopAtCategory("Coins");
    home.game.Engine().StepFrames(60);
    game::shop::CategoryUIController* strip = home.window->categories.Get();
    for (auto _ : state) strip->TrackCurrentSection();
    state.counters["lots"] = static_cast<double>(home.window->CellCount());
}
BENCHMARK(BM_ShopTrackingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
