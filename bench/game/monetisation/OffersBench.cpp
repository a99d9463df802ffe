// The offers controller's two hot paths over 200 offers and 400 conditions:
// one condition event (every condition of its type stores the value, the
// offers naming a triggering one are processed) and one per-frame pass with a
// quarter of the offers active and their repush conditions holding.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/events/ConditionEvents.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/OffersModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

constexpr int kOffers = 200;
constexpr int kConditions = 400;

// Conditions spread over four types; offer i names conditions 2i and 2i+1.
struct OffersBench {
    platform::Engine engine;
    game::OffersModel* model = nullptr;
    game::OffersController* controller = nullptr;
    platform::DateTime now = platform::DateTime(2026, 3, 1, 10, 0, 0, platform::DateTimeKind::Unspecified);

    OffersBench() {
        platform::Log::SetEnabled(false);
        const game::ConditionType types[] = {game::ConditionType::Level, game::ConditionType::FoodOrWater,
                                             game::ConditionType::Energy, game::ConditionType::SessionsNumber};
        std::vector<game::ConditionsConfig> conditions;
        for (int i = 0; i < kConditions; ++i)
            conditions.push_back({"c" + std::to_string(i), std::to_string(i % 7), i % 3 ? ">=" : "[,]", types[i % 4],
                                  true});
        for (int i = 0; i < kConditions; i += 3) conditions[i].Param = "0,100";
        std::vector<game::OffersConfig> offers;
        for (int i = 0; i < kOffers; ++i) {
            game::OffersConfig row;
            row.IsOn = true;
            row.OfferId = i + 1;
            row.Conditions = "c" + std::to_string(2 * i) + ",c" + std::to_string(2 * i + 1);
            row.RepushCondition = "c" + std::to_string(2 * i);
            row.RepushPlacementId = "7";
            row.PlacementId = "5,7";
            row.Lifetime = 3600;
            row.Cooldown = 60;
            offers.push_back(row);
        }
        auto& go = platform::GameObject::Create("Shop");
        model = &go.AddComponent<game::OffersModel>();
        controller = &go.AddComponent<game::OffersController>();
        model->InjectBalance(std::move(conditions));
        model->InjectBalance(std::move(offers));
        model->SetLocalClock([this] { return now; });
        model->SetTrustedClock([this] { return now; });
        model->Initialize();
        controller->SetModel(model);
        controller->SetConnectedCheck([] { return true; });
    }
};

void BM_OffersConditionEvent(benchmark::State& state) {
    OffersBench bench;
    std::int32_t level = 0;
    for (auto _ : state) {
        const game::LevelCondition event(level++ % 9);
        bench.controller->OnConditionEvent(event);
        bench.controller->Update();  // empties the frame's lists, as the game does every frame
    }
}
BENCHMARK(BM_OffersConditionEvent);

void BM_OffersFramePass(benchmark::State& state) {
    OffersBench bench;
    for (const game::ConditionType type : {game::ConditionType::Level, game::ConditionType::FoodOrWater,
                                           game::ConditionType::Energy, game::ConditionType::SessionsNumber}) {
        for (const auto& condition : bench.model->Conditions())
            if (condition->Type() == type) condition->SetValue(game::ConditionValue(std::int32_t{50}));
    }
    for (int i = 0; i < kOffers; i += 4) bench.model->OnShown(i + 1, {5});
    for (auto _ : state) bench.controller->Update();
}
BENCHMARK(BM_OffersFramePass);

} // namespace
