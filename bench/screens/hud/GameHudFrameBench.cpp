// One frame of the home location with its whole HUD live, in the booted game
// over a temporary data folder: the stat panel and experience bar, all timed
// effect icons whose effects can run without a companion counting down (five
// buffs, the experience boost, infinite energy, radiation), and both toast
// queues kept busy with gains and notices. The health changes every frame so
// its bar is always sliding.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/game/BenchGame.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/manager/TimedBuff.h"
#include "game/player/PlayerBus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/hud/stats/PlayerStatsHud.h"
#include "screens/hud/toasts/ExperienceToastHud.h"

namespace {

void BM_GameHudFrameEveryDisplayLive(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.StepFrames(3);
    game::GameManager* manager = game::GameManager::Instance();
    framework::EventManager* bus = game::PlayerBus();
    if (!manager || !bus || !platform::FindObjectOfType<game::hud::PlayerStatsHud>() ||
        !platform::FindObjectOfType<game::hud::ExperienceToastHud>()) {
        state.SkipWithError("the home location has no game HUD");
        return;
    }
    const std::int32_t now = game::GameManagerTimeController::CurrentDateSeconds();
    for (game::TimedBuff& buff : manager->Stats().Buffs()) {
        buff.SetStartDate(now);
        buff.SetEndDate(now + 3600);
    }
    manager->Experience().ExtendBoost(3600);
    manager->Energy().ExtendInfiniteEnergy(3600);
    manager->Stats().SetRadiation(10, true);
    float hp = 80;
    for (auto _ : state) {
        state.PauseTiming();
        bus->Publish(game::ExperienceGainedEvent(5));
        bus->Publish(game::ItemNoticeEvent("Wood", "", 2u));
        hp = hp > 40 ? hp - 1 : 80;
        state.ResumeTiming();
        manager->Stats().SetHp(hp, true);
        engine.StepFrames(1, 1.0f / 30.0f);
    }
}
BENCHMARK(BM_GameHudFrameEveryDisplayLive)->Unit(benchmark::kMicrosecond);

} // namespace
