// One selection pass of the player's use of the location's objects: 500
// registered interactables scattered over a 60 x 60 m location, the markers
// switched off and the nearest usable one within the radius chosen; and the
// same pass followed by the path checks of the walk to the one chosen.

#include <benchmark/benchmark.h>

#include <random>

#include "game/locations/interactables/ApproachPlan.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

void BM_SelectionPassOver500Interactables(benchmark::State& state) {
    platform::Engine engine;
    // The location comes before the items because they are expected in its list of interactables,
    // which is checked once two frames have passed.
    platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
    auto& interaction = platform::GameObject::Create("Controllers").AddComponent<game::LocationInteraction>();
    std::mt19937 random(500);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    for (int i = 0; i < 500; ++i) {
        platform::GameObject& go = platform::GameObject::Create("Item");
        go.GetTransform().SetPosition(platform::Vector3(coordinate(random), 0, coordinate(random)));
        go.AddComponent<game::PickUpObject>();
        // Items with an even index get a marker, 250 of the 500, so the pass meets both kinds.
        if (i % 2 == 0) go.AddComponent<game::SelectionMarkerController>();
    }
    engine.StepFrames(2);
    // No return is needed here: after SkipWithError the library runs the loop zero times, and
    // nothing follows it.
    if (game::LocationSettings::Instance()->Interactables().size() != 500) state.SkipWithError("not registered");
    float x = 0;
    for (auto _ : state) {
        // The player's point slides along the line z = x / 2, so successive passes start from
        // different places. From 0 it takes 55 steps to reach about 20.35, and the next pass jumps
        // back to -20.
        x = x > 20 ? -20 : x + 0.37f;
        benchmark::DoNotOptimize(interaction.SelectTarget(platform::Vector3(x, 0, x / 2)));
    }
}
BENCHMARK(BM_SelectionPassOver500Interactables);

void BM_SelectionPassWithPathChecksOver500Interactables(benchmark::State& state) {
    platform::Engine engine;
    platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
    auto& interaction = platform::GameObject::Create("Controllers").AddComponent<game::LocationInteraction>();
    // The seed, range and order of draws match the benchmark above, so the items lie at the same
    // points. No markers are added here, so the gap between the two timings is not the path checks
    // alone.
    std::mt19937 random(500);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    for (int i = 0; i < 500; ++i) {
        platform::GameObject& go = platform::GameObject::Create("Item");
        go.GetTransform().SetPosition(platform::Vector3(coordinate(random), 0, coordinate(random)));
        go.AddComponent<game::PickUpObject>();
    }
    engine.StepFrames(2);
    if (game::LocationSettings::Instance()->Interactables().size() != 500) state.SkipWithError("not registered");
    float x = 0;
    for (auto _ : state) {
        x = x > 20 ? -20 : x + 0.37f;
        const platform::Vector3 from(x, 0, x / 2);
        // With no usable object in reach the target is null and the iteration costs the selection
        // alone. The plan starts from the same point the selection used, as the walk would.
        if (game::InteractableObject* target = interaction.SelectTarget(from))
            benchmark::DoNotOptimize(game::PlanApproach(*target, from));
    }
}
BENCHMARK(BM_SelectionPassWithPathChecksOver500Interactables);

} // namespace
