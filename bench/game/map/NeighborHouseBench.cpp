#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/map/neighbor/NeighborLocationBuilder.h"
#include "game/map/neighbor/NeighborLocationFileHelper.h"
#include "game/map/neighbor/pathfind/Grid.h"
#include "game/map/neighbor/pathfind/Pathfinding.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshSurface.h"
#include "tests/SourcePaths.h"

namespace {

platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "hollowfield-neighbor-bench";
    return options;
}

// A break-in route corner to corner over an open house grid priced 1.
void BM_NeighborFindPathOpenGrid(benchmark::State& state) {
    const std::vector<std::vector<float>> costs(30, std::vector<float>(30, 1.0f));
    std::size_t length = 0;
    for (auto _ : state) {
        game::PathFind::Grid grid(30, 30, costs);
        length = game::PathFind::Pathfinding::FindPath(grid, {2, 27}, {27, 2}).size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(BM_NeighborFindPathOpenGrid)->Unit(benchmark::kMicrosecond);

// The largest shipped step built with a break-in's prices, the navigation
// mesh baked again, on the neighbour base's ground.
void BM_NeighborBuildLargestStep(benchmark::State& state) {
    platform::Engine engine(Options());
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    game::RegisterGameComponents();
    platform::GameObject& ground = platform::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    auto& surface = platform::GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>();
    auto& builder = platform::GameObject::Create("NeighborLocation").AddComponent<game::NeighborLocationBuilder>();
    builder.navigationSurface = platform::WeakRef<platform::NavMeshSurface>(&surface);
    const auto layout = game::NeighborLocationFileHelper::Load("Neighbor/Building", 5, 3);
    if (!layout) {
        state.SkipWithError("Neighbor/Building5/Step3 is missing");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        platform::GameObject& root = platform::GameObject::Create("NeighborHouse");
        builder.houseRoot = platform::WeakRef<platform::Transform>(&root.GetTransform());
        game::Neighbor::Location copy = *layout;
        state.ResumeTiming();
        builder.Build(copy, true, true, "Neighbor/Building5/Step3");
        state.PauseTiming();
        platform::DestroyImmediate(root);
        for (platform::GameObject* roofs = platform::GameObject::Find("Roofs"); roofs;
             roofs = platform::GameObject::Find("Roofs"))
            platform::DestroyImmediate(*roofs);
        state.ResumeTiming();
    }
    state.counters["walls"] = static_cast<double>(layout->Walls.size());
}
BENCHMARK(BM_NeighborBuildLargestStep)->Unit(benchmark::kMillisecond);

}  // namespace
