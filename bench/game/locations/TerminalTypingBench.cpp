// A frame of the first bunker while its terminal types the password window's
// twenty word slots, restarted once each typing run has ended.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "game/locations/doors/DoorPCLock.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/terminal/PCLockController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Text.h"

namespace {

void BM_BunkerFrameWithTerminalTyping(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    platform::SceneManager::LoadScene("bunker_01");
    engine.RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "bunker_01" && game::LocationSettings::Instance(); },
        600);
    engine.StepFrames(3);
    platform::GameObject* doorObject = platform::GameObject::Find("TerminalDoor");
    auto* door = doorObject ? doorObject->GetComponent<game::DoorPCLock>() : nullptr;
    if (!door || !door->terminal.Get()) {
        state.SkipWithError("the first bunker has no terminal");
        return;
    }
    door->Interact();
    auto* terminal = door->terminal.Get()->GetComponent<game::PCLockController>();
    terminal->NextWindow();
    std::vector<platform::WeakRef<platform::Text>> slots;
    for (platform::Text* text : terminal->wordsRoot.Get()->GetComponentsInChildren<platform::Text>(true))
        slots.emplace_back(text);
    if (slots.size() != 20) {
        state.SkipWithError("the terminal does not have its twenty word slots");
        return;
    }
    engine.StepFrames(3, 0.05f);
    // A typing run takes 1 s of wait and eight steps of 0.05 s: 28 frames of 0.05 s.
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) terminal->StartRoutine(terminal->CharAllWordShow(slots, 0.05f));
        engine.Step(0.05f);
    }
    state.counters["slots"] = static_cast<double>(slots.size());
}
BENCHMARK(BM_BunkerFrameWithTerminalTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
