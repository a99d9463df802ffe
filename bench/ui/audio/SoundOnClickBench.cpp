// Click sounds: a screen of 200 buttons on 10 clip paths, from the components'
// wake until every clip is cached (each run a new engine, so the cache starts
// empty), and one click on a cached path.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundOnClick.h"
#include "ui/general/UiTypes.h"
#include "tests/SourcePaths.h"

namespace {

constexpr std::array<const char*, 10> kPaths = {
    "Sounds/ButtonClick",  "Sounds/ToggleClick", "Sounds/WindowShow",  "Sounds/WindowHide",     "Sounds/PistolShot",
    "Sounds/RifleShot",    "Sounds/ToolImpact",  "Sounds/WeaponBreak", "Sounds/WeaponHitEnemy", "Sounds/WeaponSwing"};
constexpr int kButtons = 200;

platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    return options;
}

std::vector<platform::Button*> MakeButtons() {
    std::vector<platform::Button*> buttons;
    for (int i = 0; i < kButtons; ++i) {
        platform::GameObject& object = platform::GameObject::Create("Button" + std::to_string(i));
        buttons.push_back(&object.AddComponent<platform::Button>());
        object.AddComponent<game::audio::SoundOnClick>().clipPath = kPaths[static_cast<std::size_t>(i) % kPaths.size()];
    }
    return buttons;
}

bool AllCached() {
    for (const char* path : kPaths)
        if (!game::audio::SoundOnClick::CachedClip(path)) return false;
    return true;
}

void BM_ClickSoundsWakeUntilCached(benchmark::State& state) {
    const bool logging = platform::Log::Enabled();
    platform::Log::SetEnabled(false);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            platform::Engine engine(Options());
            state.ResumeTiming();
            MakeButtons();
            while (!AllCached()) {
                engine.Step(1.0f / 60);
                ++frames;
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    platform::Log::SetEnabled(logging);
}
BENCHMARK(BM_ClickSoundsWakeUntilCached)->Unit(benchmark::kMicrosecond);

// With the game's audio manager, as in a shipped screen; the queue is not
// drained meanwhile, so a click on a waiting clip is dropped (its usual fate
// within one frame).
void BM_ClickSoundOneClick(benchmark::State& state) {
    platform::Engine engine(Options());
    game::general::RegisterUiComponents();
    platform::GameObject::Create("_Managers").AddComponent<game::audio::AudioManager>();
    std::vector<platform::Button*> buttons = MakeButtons();
    while (!AllCached()) engine.Step(1.0f / 60);
    std::size_t at = 0;
    for (auto _ : state) {
        buttons[at]->onClick.Invoke();
        at = (at + 1) % buttons.size();
    }
}
BENCHMARK(BM_ClickSoundOneClick);

}  // namespace
