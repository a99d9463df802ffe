// Human bots in the forest: a frame with 30 bots chasing the player (each
// casting its line-of-sight ray), and the dressing of 30 bots as a location's
// start makes them. The forest's bare frame is in the mini-map benchmark.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/actors/bots/HumanBot.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "platform/engine/Engine.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

bool EnterForest(platform::Engine& engine) {
    return benchgame::EnterLocation(engine, "Level02",
                                    [] { return game::PlayerMainCharacterController::Instance() != nullptr; });
}

game::HumanBot* Template() {
    for (game::HumanBot* bot : platform::FindObjectsOfType<game::HumanBot>(true))
        if (!bot->GetGameObject().ActiveInHierarchy()) return bot;
    return nullptr;
}

// n copies of the forest's bot on a ring round the player; they dress as they start.
std::vector<platform::GameObject*> Bots(const game::HumanBot& shipped, int n) {
    std::vector<platform::GameObject*> made;
    const platform::Vector3 centre = game::PlayerMainCharacterController::Instance()->GetTransform().Position();
    for (int i = 0; i < n; ++i) {
        const platform::Vector3 at = centre + platform::Vector3(static_cast<float>(i % 6) * 1.5f - 4, 0,
                                                                static_cast<float>(i / 6) * 1.5f + 4);
        auto& copy = platform::Instantiate(shipped, at, platform::Quaternion::Identity());
        copy.GetGameObject().SetActive(true);
        made.push_back(&copy.GetGameObject());
    }
    return made;
}

// The forest entered with its bot template found and the player made
// invulnerable: what both benchmarks start from.
class ForestBots : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        game_ = std::make_unique<benchgame::BenchGame>();
        shipped_ = EnterForest(game_->Engine()) ? Template() : nullptr;
        if (!shipped_) {
            state.SkipWithError("no bot template in the forest");
            return;
        }
        game::PlayerMainCharacterController::Instance()->AddInvulnerability();
    }
    void TearDown(benchmark::State&) override {
        shipped_ = nullptr;
        game_.reset();
    }

protected:
    platform::Engine& Engine() { return game_->Engine(); }
    // Null when the forest has none (the benchmark is skipped).
    const game::HumanBot* Shipped() const { return shipped_; }

private:
    std::unique_ptr<benchgame::BenchGame> game_;
    game::HumanBot* shipped_ = nullptr;
};

BENCHMARK_DEFINE_F(ForestBots, ThirtyChasingBotsFrame)(benchmark::State& state) {
    if (!Shipped()) return;
    Bots(*Shipped(), 30);
    Engine().StepFrames(10);
    for (auto _ : state) Engine().Step();
}
BENCHMARK_REGISTER_F(ForestBots, ThirtyChasingBotsFrame)->Unit(benchmark::kMicrosecond);

// One iteration: 30 bots made and started (the frame they dress in), then removed.
BENCHMARK_DEFINE_F(ForestBots, DressThirtyBots)(benchmark::State& state) {
    if (!Shipped()) return;
    for (auto _ : state) {
        const auto bots = Bots(*Shipped(), 30);
        Engine().Step();
        state.PauseTiming();
        for (platform::GameObject* bot : bots) platform::Destroy(*bot);
        Engine().Step();
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(ForestBots, DressThirtyBots)->Unit(benchmark::kMillisecond);

} // namespace
