// The forest with its mini-map carrying 400 markers, 100 of them on objects
// that walk and turn every frame; and an indicator pass over 50 targets round
// the camera. Each iteration is one engine frame; the forest's bare frame is
// timed too.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/indicators/OffScreenIndicator.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Canvas.h"

namespace {

// The existence of the mini-map is the ready condition, because BM_MiniMapFrame reads
// MiniMap::Instance() after its loop without testing it. On false a caller has to leave before it
// touches the scene.
bool EnterForest(platform::Engine& engine) {
    return benchgame::EnterLocation(engine, "Level02", [] { return game::MiniMap::Instance() != nullptr; });
}

// The forest's own frame with its shipped mini-map, to read the others against.
void BM_ForestFrame(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    if (!EnterForest(engine)) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed to keep the loop from being reached.
        state.SkipWithError("no mini-map in the forest");
        return;
    }
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_ForestFrame)->Unit(benchmark::kMicrosecond);

void BM_MiniMapFrame(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    if (!EnterForest(engine)) {
        state.SkipWithError("no mini-map in the forest");
        return;
    }
    platform::Sprite* dot = platform::Resources::Load<platform::Sprite>("Sprites/MiniMap/ZombieDot");
    // A fixed seed gives the same scatter on each run, so timings can be compared. The braces
    // below draw x before z; an extra draw anywhere in the loop would shift all later markers.
    std::mt19937 random(400);
    std::uniform_real_distribution<float> coordinate(-18.0f, 18.0f);
    std::vector<platform::Transform*> walkers;
    for (int i = 0; i < 400; ++i) {
        platform::GameObject& object = platform::GameObject::Create("Marked" + std::to_string(i));
        object.GetTransform().SetPosition({coordinate(random), 0, coordinate(random)});
        auto& marker = object.AddComponent<game::MiniMapMarker>();
        marker.sprite = dot;
        // Markers 0 to 99 go on the zombie layer and both move and rotate; 100 to 399 are loot
        // that does neither. The same bound fills walkers, so the objects moved in the loop are
        // exactly those whose markers are flagged as moving.
        marker.layer = i < 100 ? game::MiniMapLayer::zombie : game::MiniMapLayer::loot;
        marker.moves = marker.rotates = i < 100;
        if (i < 100) walkers.push_back(&object.GetTransform());
    }
    // The first frames after 400 objects are created stay outside the timing.
    engine.StepFrames(2);
    float turn = 0;
    for (auto _ : state) {
        turn += 3;
        for (platform::Transform* walker : walkers) {
            // The steps add up from frame to frame: after 100 iterations a walker stands 2 units
            // further along x and 1 along z. These writes are timed together with the engine step.
            walker->SetPosition(walker->Position() + platform::Vector3{0.02f, 0, 0.01f});
            walker->SetRotation(platform::Quaternion::Euler(0, turn, 0));
        }
        engine.Step();
    }
    state.counters["stepped"] = static_cast<double>(game::MiniMap::Instance()->SteppedMarkers());
}
BENCHMARK(BM_MiniMapFrame)->Unit(benchmark::kMicrosecond);

void BM_IndicatorPass(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    if (!EnterForest(engine)) {
        state.SkipWithError("no forest");
        return;
    }
    platform::Sprite* arrow = platform::Resources::Load<platform::Sprite>("Sprites/MiniMap/ExitArrow");
    platform::GameObject& canvas = platform::GameObject::Create("IndicatorCanvas");
    canvas.AddComponent<platform::Canvas>();
    platform::GameObject& holder = platform::GameObject::Create("Indicators");
    // The holder stays inactive until the canvas, the config and all 50 targets are in place, and
    // is switched on just before the warm-up frames.
    holder.SetActive(false);
    auto& indicators = holder.AddComponent<game::OffScreenIndicator>();
    indicators.canvas = &canvas;
    game::Indicator kind;
    kind.onScreenSprite = arrow;
    // Both states share one sprite, so a target that crosses the screen edge does not switch to
    // another image.
    kind.offScreenSprite = arrow;
    kind.offScreenRotates = true;
    kind.transition = game::IndicatorTransition::Fading;
    indicators.configs.push_back(kind);
    std::mt19937 random(50);
    std::uniform_real_distribution<float> coordinate(-60.0f, 60.0f);
    for (int i = 0; i < 50; ++i) {
        platform::GameObject& target = platform::GameObject::Create("Target" + std::to_string(i));
        target.GetTransform().SetPosition({coordinate(random), 0, coordinate(random)});
        indicators.targets.push_back({&target.GetTransform(), 0});
    }
    holder.SetActive(true);
    engine.StepFrames(2);
    // The time covers the whole forest frame, not the indicators alone. Set it against
    // BM_ForestFrame: with 900 us there and 950 us here, the pass would cost about 50 us.
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_IndicatorPass)->Unit(benchmark::kMicrosecond);

} // namespace
