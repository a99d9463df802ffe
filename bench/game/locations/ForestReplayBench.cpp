// The forest frame through the engine beside the same Bullet and Detour calls
// made directly: the game's calls into both libraries are recorded over a run
// of the forest, then replayed on a bare Bullet world and bare Detour meshes,
// queries and crowds. Both at 13, 26, 52 and 104 creatures, with the player
// alive (and unhurt, so the chase goes on) and after the player's death.
// Compare the two in one run with interleaved repetitions; the cost of one
// more creature is the slope between the counts.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/platform/replay/NavReplay.h"
#include "bench/platform/replay/PhysicsReplay.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/detail/NavRecording.h"
#include "platform/physics/detail/PhysicsRecording.h"

namespace {

namespace physics_recording = platform::physics_recording;
namespace nav_recording = platform::nav_recording;

constexpr int kRecordedFrames = 120;

// The forest with `creatures` walkers round the player, alive or dead; with
// `record`, the navigation is recorded from the forest's loading on and both
// libraries' calls over the measured frames.
class ForestRun {
public:
    ForestRun(int creatures, bool dead, bool record) {
        platform::Engine& engine = game_.Engine();
        engine.StepFrames(60);
        if (record) nav_recording::active = &nav;
        game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Level02"));
        const auto entered = [] {
            return platform::SceneManager::GetActiveScene().name == "Level02" && game::LocationSettings::Instance() &&
                   game::PlayerMainCharacterController::Instance();
        };
        engine.RunUntil(entered, 300);
        engine.StepFrames(5);
        auto* player = game::PlayerMainCharacterController::Instance();
        if (!entered() || !player) {
            Stop("the forest was not entered");
            return;
        }
        // More of the forest's own walkers (or of whatever creatures it has, when none).
        const std::vector<game::EnemyCharacter*> present = platform::FindObjectsOfType<game::EnemyCharacter>();
        std::vector<game::EnemyCharacter*> shipped;
        for (game::EnemyCharacter* enemy : present)
            if (enemy->EnemyId == "Walker") shipped.push_back(enemy);
        if (shipped.empty()) shipped = present;
        if (shipped.empty()) {
            Stop("no creature in the forest");
            return;
        }
        const platform::Vector3 centre = player->GetTransform().Position();
        for (int i = static_cast<int>(present.size()); i < creatures; ++i) {
            const float angle = static_cast<float>(i) * 0.61f;
            const float reach = 8.0f + static_cast<float>(i % 4) * 2.5f;
            const platform::Vector3 at = centre + platform::Vector3(std::cos(angle) * reach, 0, std::sin(angle) * reach);
            auto& copy = platform::Instantiate(*shipped[static_cast<std::size_t>(i) % shipped.size()], at,
                                               platform::Quaternion::Identity());
            copy.GetGameObject().SetActive(true);
        }
        if (dead)
            player->Die();
        else
            player->AddInvulnerability();
        engine.StepFrames(30);
        if (platform::SceneManager::GetActiveScene().name != "Level02") {
            Stop("the forest was left");
            return;
        }
        count = static_cast<int>(platform::FindObjectsOfType<game::EnemyCharacter>().size());
        if (dead != player->IsDead()) {
            Stop(dead ? "the player did not die" : "the player died");
            return;
        }
        if (!record) return;
        physics_recording::active = &physics;
        for (int i = 0; i <= kRecordedFrames; ++i) {
            engine.Step();
            physics.frameEnds.push_back(physics.calls.size());
            nav.frameEnds.push_back(nav.calls.size());
        }
        Stop(nullptr);
    }
    ~ForestRun() { Stop(nullptr); }

    platform::Engine& Engine() { return game_.Engine(); }

    const char* error = nullptr;
    int count = 0;
    physics_recording::Recording physics;
    nav_recording::Recording nav;

private:
    void Stop(const char* why) {
        physics_recording::active = nullptr;
        nav_recording::active = nullptr;
        if (why) error = why;
    }

    benchgame::BenchGame game_;
};

void Report(benchmark::State& state, const ForestRun& run) {
    state.counters["creatures"] = run.count;
}

void BM_ForestFrameThroughTheEngine(benchmark::State& state) {
    ForestRun run(static_cast<int>(state.range(0)), state.range(1) != 0, false);
    if (run.error) return state.SkipWithError(run.error);
    for (auto _ : state) run.Engine().Step();
    if (platform::SceneManager::GetActiveScene().name != "Level02") state.SkipWithError("the forest was left");
    Report(state, run);
}

// The replay from the start of the recording: the navigation's setup and the
// first recorded frame (the world as it stood) are made untimed.
struct Replay {
    explicit Replay(const ForestRun& run) : physics(run.physics), nav(run.nav) {
        nav.Play(0, run.nav.frameEnds[0]);
        physics.Play(0, run.physics.frameEnds[0]);
    }
    benchreplay::PhysicsReplay physics;
    benchreplay::NavReplay nav;
};

void BM_ForestFrameReplayedDirectly(benchmark::State& state) {
    ForestRun run(static_cast<int>(state.range(0)), state.range(1) != 0, true);
    if (run.error) return state.SkipWithError(run.error);
    auto replay = std::make_unique<Replay>(run);
    std::size_t frame = 1;
    for (auto _ : state) {
        if (frame > kRecordedFrames) {
            // The crowd's agents have walked on: start again from the recording's beginning.
            state.PauseTiming();
            replay = std::make_unique<Replay>(run);
            frame = 1;
            state.ResumeTiming();
        }
        replay->physics.Play(run.physics.frameEnds[frame - 1], run.physics.frameEnds[frame]);
        replay->nav.Play(run.nav.frameEnds[frame - 1], run.nav.frameEnds[frame]);
        ++frame;
    }
    const std::size_t calls =
        run.physics.calls.size() - run.physics.frameEnds[0] + run.nav.calls.size() - run.nav.frameEnds[0];
    Report(state, run);
    state.counters["calls/frame"] = static_cast<double>(calls) / kRecordedFrames;
    int rebuilds = 0;
    for (std::size_t k = run.physics.frameEnds[0]; k < run.physics.calls.size(); ++k)
        rebuilds += run.physics.calls[k].op == physics_recording::Op::Build;
    state.counters["rebuilds/frame"] = static_cast<double>(rebuilds) / kRecordedFrames;
}

void Counts(benchmark::internal::Benchmark* b) {
    for (int dead : {0, 1})
        for (int creatures : {13, 26, 52, 104}) b->Args({creatures, dead});
    b->ArgNames({"creatures", "dead"})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_ForestFrameThroughTheEngine)->Apply(Counts);
BENCHMARK(BM_ForestFrameReplayedDirectly)->Apply(Counts);

}  // namespace
