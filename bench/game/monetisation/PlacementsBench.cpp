// The placements' once-a-second evaluation over 21 placements, 40 buttons and
// 40 conditions (the buttons' events reach two listeners each), alone and as
// one frame of the controller, and pricing a
// 30-item missing-resources pack (its value and its bundle).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/events/GameEvents.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "game/monetisation/rewards/PriceController.h"
#include "game/monetisation/rewards/PriceStaticConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

// Builds a placement model and its controller from generated rows, then times either a bare
// evaluation or a whole frame, chosen by the benchmark's argument. The rows go in before the model
// is initialised, and the model is initialised before the controller that reads it. Two listeners
// bump one counter, which gives the raised events a visible effect. The pricing benchmark stands
// apart: it needs no engine and feeds reward rows through two lookup lambdas to a pack value and
// then to a bundle.
void BM_PlacementEvaluation21Placements40Buttons40Conditions(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine;
    auto& go = platform::GameObject::Create("Placements");
    go.SetActive(false);
    auto& model = go.AddComponent<game::PlacementModel>();
    auto& controller = go.AddComponent<game::PlacementAdsController>();
    std::vector<game::AdsPlacementConfig> placements;
    std::vector<game::PlacementButtonConfig> buttons;
    std::vector<game::PlacementConditionConfig> conditions;
    for (int type = 0; type < game::kPlacementTypeCount; ++type) {
        game::AdsPlacementConfig row;
        row.TypePlacement = static_cast<game::PlacementType>(type);
        row.AdsId = "RewardCoins";
        // Of the types 0 to 20, the seven divisible by three (0, 3, up to 18) have no cooldown;
        // the other fourteen get 600.
        row.Cooldown = type % 3 == 0 ? 0 : 600;
        row.PlacementReward = game::PlacementRewardType::RewardCoins;
        placements.push_back(row);
    }
    for (int i = 0; i < 40; ++i) {
        // Forty buttons over 21 types wrap once: types 0 to 18 get two buttons, types 19 and 20
        // get one.
        const auto type = static_cast<game::PlacementType>(i % game::kPlacementTypeCount);
        buttons.push_back({i + 1, type, false, true, game::PlacementClickReaction::ShowAds,
                           game::PlacementButtonKind::ButtonHud, "Advertisments/FreeCoins"});
        // Odd rows carry a value list with ">=", even rows an empty one with "None". As 21 is odd,
        // a type's two rows differ in parity: type 0 gets row 0 ("None") and row 21 (">=").
        conditions.push_back({type, game::PlacementValueType::Cooldown, i % 2 ? "1;3;5" : "", i % 2 ? ">=" : "None",
                              "", "None"});
    }
    model.InjectBalance(placements);
    model.InjectBalance(buttons);
    model.InjectBalance(conditions);
    controller.SetModel(&model);
    // The clock is frozen, so iterations see the same wall time however long the run lasts;
    // engine.Step in the frame variant does not move it.
    controller.SetClock([] { return std::int64_t{1'700'000'000'000}; });
    model.Initialize();
    // Has to follow the model's Initialize, as it changes the model's button entities and not the
    // injected rows. The reference matters: a copy would leave the flags as they were.
    for (auto& button : model.Buttons()) button.IsSkipped = false;
    controller.Initialize();
    int heard = 0;
    auto a = controller.OnChangeButtonPlacement.Connect([&](game::PlacementButtonEntity&, bool) { ++heard; });
    auto b = controller.OnSetButtonTimePlacement.Connect([&](game::PlacementButtonEntity&, std::int64_t) { ++heard; });
    const game::PlacementValueEvent tick(game::PlacementValueType::Cooldown, 2.0f, true);
    if (state.range(0) == 0) {
        for (auto _ : state) {
            controller.Evaluate(tick);
            benchmark::DoNotOptimize(heard);
        }
    } else {
        // One whole frame of the controller: a second passes, so its timers and its cooldown tick run.
        for (auto _ : state) {
            // Time moves first, so that Update sees the second that has passed. The object was
            // left inactive during set-up, and Update is called by hand.
            engine.Step(1.0f);
            controller.Update();
            benchmark::DoNotOptimize(heard);
        }
    }
    platform::Log::SetEnabled(true);
}
// 0: the evaluation alone; 1: one frame (engine step, timers, the once-a-second tick).
BENCHMARK(BM_PlacementEvaluation21Placements40Buttons40Conditions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PricingA30ItemPack(benchmark::State& state) {
    std::vector<game::RewardItem> items;
    for (int i = 0; i < 30; ++i) {
        game::RewardItem row;
        row.ItemName = "item_" + std::to_string(i);
        // Counts run from 1 to 7 and repeat, 115 pieces over the 30 rows.
        row.Count = 1 + i % 7;
        items.push_back(row);
    }
    // The name's length serves as its id: "item_0" to "item_9" give 6, "item_10" to "item_29" give
    // 7. The value lookup turns these into 16 and 17. Both lookups answer whatever they are asked,
    // so the path for an unknown item is not timed.
    const game::PriceController::ItemIdLookup id = [](std::string_view name) -> std::optional<std::int32_t> {
        return static_cast<std::int32_t>(name.size());
    };
    const game::PriceController::ItemValueLookup value = [](std::int32_t item) -> std::optional<std::int32_t> {
        return 10 + item;
    };
    for (auto _ : state) {
        const auto total = game::PriceController::PackValue(items, id, value);
        benchmark::DoNotOptimize(game::PriceStaticConfig::BundleFor(*total));
    }
}
BENCHMARK(BM_PricingA30ItemPack)->Unit(benchmark::kNanosecond);

} // namespace
