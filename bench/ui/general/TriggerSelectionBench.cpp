// The player's pick of the trigger to use next, as its handler makes it every
// 0.2 s: 200 keyed triggers in range all around the player, scored by facing
// and distance.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/Log.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerInputHandler.h"

namespace {

using namespace game::general;

constexpr int kTriggersInRange = 200;

// A keyed trigger at a point on a spiral around the origin, all inside the default use distance of 10.
platform::GameObject& SpiralTrigger(int i) {
    const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle, so no two share a bearing
    const float distance = 1.0f + 8.5f * (static_cast<float>(i) + 0.5f) / kTriggersInRange;
    platform::GameObject& go = platform::GameObject::Create("Trigger" + std::to_string(i));
    go.GetTransform().SetPosition({distance * std::sin(angle), 0.0f, distance * std::cos(angle)});
    go.SetActive(false);
    go.AddComponent<Trigger>();
    go.AddComponent<TriggerInputHandler>().keyCode = platform::KeyCode::E;
    go.SetActive(true);
    return go;
}

void BM_TriggerSelectionOf200InRange(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    platform::GameObject::Create("Players").AddComponent<PlayerManager>();
    Player& hero = platform::GameObject::Create("Hero").AddComponent<Player>();
    PlayerTriggerHandlerBase& handler = *hero.TriggerHandler();
    for (int i = 0; i < kTriggersInRange; ++i) handler.AreaEnter(SpiralTrigger(i));
    if (handler.TriggersInRange().size() != kTriggersInRange) state.SkipWithError("triggers missing from range");

    for (auto _ : state) {
        handler.UpdateSelectedTrigger();
        benchmark::DoNotOptimize(handler.SelectedTrigger());
    }
    if (!handler.SelectedTrigger()) state.SkipWithError("nothing was selected");
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_TriggerSelectionOf200InRange);

}  // namespace
