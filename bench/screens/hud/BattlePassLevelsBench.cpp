// The battle pass window's level list over a season of 100 levels (a common
// and a premium reward each): bound to one season, then rebound to another of
// the same size, reusing the level views and cells the first binding made.
// The seasons and the list are made outside the timed part.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/progression/battlepass/BattlePassEntities.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/battlepass/BattlePassLevelWidgets.h"
#include "screens/hud/battlepass/BattlePassRewardWidgets.h"
#include "screens/hud/battlepass/BattlePassWindowViews.h"
#include "tests/SourcePaths.h"

namespace {

// Builds two seasons of reward entities and, by hand, a row template for the level list, then
// times switching the list back and forth between the seasons. Child and Cell assemble the object
// tree, whose parts are wired through public fields before the first frame is stepped. The list is
// handed plain pointers while the seasons stay owned by the benchmark function, so both must live
// through the whole loop. From the second iteration on, the first season is bound over the second
// one.
constexpr int kLevels = 100;

// Levels are numbered and keyed from 1, and the returned entity owns them all. Level 7, for
// example, gets a common wood reward built with 1 and a premium gold reward built with 3.
std::unique_ptr<game::BattlePassEntity> Season(const std::string& name) {
    game::BattlePassEntity::LevelMap levels;
    for (int l = 1; l <= kLevels; ++l) {
        game::BattlePassLevelEntity::Rewards common, premium;
        common.push_back(std::make_unique<game::BattlePassRewardEntity>(
            game::BattlepassReward{name, l, l, "wood", false, false}, std::optional<std::uint32_t>(1)));
        premium.push_back(std::make_unique<game::BattlePassRewardEntity>(
            game::BattlepassReward{name, l, l, "gold", true, false}, std::optional<std::uint32_t>(3)));
        levels[l] = std::make_unique<game::BattlePassLevelEntity>(game::BattlepassLevel{name, l, 100},
                                                                  std::move(common), std::move(premium));
    }
    game::BattlePassConfig config;
    config.Name = name;
    return std::make_unique<game::BattlePassEntity>(config, std::move(levels));
}

platform::GameObject& Child(platform::GameObject& parent, const char* name) {
    platform::GameObject& go = platform::GameObject::Create(name);
    go.AddComponent<platform::RectTransform>();
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    return go;
}

// The object is switched off before its view is added, so the template stays inactive while it
// serves as a pattern. The count view is returned as its base type, which the two template fields
// accept.
game::hud::BattlePassRewardView& Cell(platform::GameObject& parent, const char* name) {
    platform::GameObject& go = Child(parent, name);
    go.SetActive(false);
    Child(go, "Count").AddComponent<platform::Text>();
    return go.AddComponent<game::hud::BattlePassRewardCountView>();
}

void BM_BindA100LevelSeasonThenRebindAnother(benchmark::State& state) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    platform::Engine engine(std::move(options));
    auto first = Season("First");
    auto second = Season("Second");

    // A level row: its number, and its cells by track.
    platform::GameObject& window = platform::GameObject::Create("Window");
    window.AddComponent<platform::RectTransform>();
    platform::GameObject& row = Child(window, "Level");
    row.SetActive(false);
    auto& number = row.AddComponent<game::hud::BattlePassLevelNumberView>();
    number.text = &Child(row, "Number").AddComponent<platform::Text>();
    platform::GameObject& cells = Child(row, "Rewards");
    auto& rewards = cells.AddComponent<game::hud::BattlePassLevelRewardsView>();
    // Both templates hang under the row and not under Rewards, so the container named as parent
    // starts out empty.
    rewards.commonTemplate = &Cell(row, "Common");
    rewards.premiumTemplate = &Cell(row, "Premium");
    rewards.parent = &cells.GetTransform();
    // The list is given just the number view as its template; this link is what ties the rewards
    // view to it.
    number.children.emplace_back(&rewards);
    auto& list = window.AddComponent<game::hud::BattlePassLevelsView>();
    list.levelTemplate = &number;
    list.parent = &Child(window, "Content").GetTransform();
    // Runs one frame ahead of the loop, so that first-frame work on the new objects is not
    // measured with the bindings.
    engine.StepFrames(1);

    for (auto _ : state) {
        // One iteration is two bindings, so the reported time covers 200 levels and 400 rewards.
        list.Initialize(first.get());
        list.Initialize(second.get());
        benchmark::DoNotOptimize(list.Held().size());
    }
    // Read after the loop: with reuse, this count does not grow with the number of iterations.
    state.counters["levelViews"] = static_cast<double>(list.Made());
}
BENCHMARK(BM_BindA100LevelSeasonThenRebindAnother)->Unit(benchmark::kMillisecond);

}  // namespace
