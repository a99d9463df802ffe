// The first bunker while its terminal types the password window's twenty word
// slots: one whole typing run, frame by frame, each iteration.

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
    // The bunker loads once the run has reached its first scene, the home.
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 600);
    engine.StepFrames(2);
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
    platform::WeakRef<game::PCLockController> live(door->terminal.Get()->GetComponent<game::PCLockController>());
    game::PCLockController* terminal = live.Get();
    terminal->NextWindow();
    std::vector<platform::WeakRef<platform::Text>> slots;
    for (platform::Text* text : terminal->wordsRoot.Get()->GetComponentsInChildren<platform::Text>(true))
        slots.emplace_back(text);
    if (slots.size() != 20) {
        state.SkipWithError("the terminal does not have its twenty word slots");
        return;
    }
    engine.StepFrames(3, 0.05f);
    // One iteration is one whole typing run: a second's wait, then a character
    // of every slot each 0.05 s until the longest is typed.
    int frames = 0;
    for (auto _ : state) {
        if (!live.Get()) {
            state.SkipWithError("the terminal went away");
            break;
        }
        terminal->StartRoutine(terminal->CharAllWordShow(slots, 0.05f));
        int run = 0;
        while (run < 25 || terminal->IsTyping()) {
            engine.Step(0.05f);
            if (++run > 400) break;
        }
        frames = run;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["slots"] = static_cast<double>(slots.size());
}
BENCHMARK(BM_BunkerFrameWithTerminalTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
