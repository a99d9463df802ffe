// Draining 500 mini-tutorial requests through the shipped home's runner with
// one scripted tap a frame: the time per request, frames included.

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "screens/hud/tutorial/MiniTutorialController.h"

namespace {

// Publishes a batch of tutorial requests on the game's event bus in one go, then alternates taps
// and frames until each has reported back. The requests' callbacks raise a shared counter, and
// that counter alone ends the loop. The batch size also feeds the reported time per request.
constexpr int kRequests = 500;

void BM_MiniTutorialDrain500WithATapAFrame(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.StepFrames(3);
    const auto runners = platform::FindObjectsOfType<game::hud::GlobalMiniTutorialController>(true);
    platform::GameObject* target = platform::GameObject::Find("ToMapButton");
    if (runners.size() != 1 || !target) {
        state.SkipWithError("the home has no mini-tutorial runner");
        return;
    }
    game::hud::GlobalMiniTutorialController& runner = *runners.front();
    game::hud::MiniTutorialController& controller = *runner.controller.Get();
    framework::EventManager& bus = *game::GameCore::Instance()->Bus();
    // Lives outside the loop because the callbacks hold a reference to it; each iteration resets
    // it before publishing.
    int done = 0;
    for (auto _ : state) {
        done = 0;
        for (int i = 0; i < kRequests; ++i)
            bus.Publish(game::ShowMiniTutorialEvent({target->GetComponent<platform::RectTransform>()}, {},
                                                    [&done] { ++done; }, false, 0.0f));
        while (done < kRequests) {
            platform::PointerEventData tap;
            // No tap is sent while the controller is idle; the frame below still runs, giving the
            // runner a chance to start the next request.
            if (!controller.IsIdle()) controller.OnPointerClick(tap);
            engine.StepFrames(1);
        }
    }
    // The rate is inverted into seconds per request: a pass of 10 seconds gives 500 / 10 = 50 a
    // second, reported as 0.02.
    state.counters["per_request"] =
        benchmark::Counter(kRequests, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// One iteration is already 500 requests, so the count is fixed at one and the spread comes from
// three repetitions, each with a newly booted game.
BENCHMARK(BM_MiniTutorialDrain500WithATapAFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
