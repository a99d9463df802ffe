// The toolbox's hot paths: a weighted pick over 10,000 items, a 5-cell box
// look-up in a 64 x 64 x 64 grid, and setting the layer of a 10,000-node tree.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/utility/JaggedArrayUtils.h"
#include "framework/utility/TransformUtils.h"
#include "framework/utility/WeightedRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WeakRef.h"

namespace benchutility {

struct Weighted {
    float weight = 0;
    int id = 0;
    float Weight() const { return weight; }
};

void BM_WeightedPick10000(benchmark::State& state) {
    std::vector<Weighted> items;
    for (int i = 0; i < 10000; ++i) items.push_back({static_cast<float>(i % 7), i});
    platform::RandomSource source(42);
    platform::ScopedRandomSource use(source);
    for (auto _ : state) benchmark::DoNotOptimize(framework::WeightedRandom::GetWeightedRandom(items).id);
}
BENCHMARK(BM_WeightedPick10000);

struct Cell : platform::Object {};

void BM_GetInBox5Cells(benchmark::State& state) {
    constexpr int kSize = 64;
    std::vector<std::unique_ptr<Cell>> owned;
    framework::Grid3D<platform::WeakRef<Cell>> grid(
        kSize, std::vector<std::vector<platform::WeakRef<Cell>>>(kSize, std::vector<platform::WeakRef<Cell>>(kSize)));
    for (auto& slice : grid)
        for (auto& row : slice)
            for (auto& cell : row) {
                owned.push_back(std::make_unique<Cell>());
                cell = *owned.back();
            }
    // x from 30 to 34 at one z and y: five cells.
    for (auto _ : state)
        benchmark::DoNotOptimize(framework::JaggedArrayUtils::GetInBox(grid, {32, 20, 20}, {2, 0, 0}).size());
}
BENCHMARK(BM_GetInBox5Cells);

void BM_SetLayerRecursively10000(benchmark::State& state) {
    platform::Engine engine(platform::EngineOptions{});
    platform::GameObject& root = platform::GameObject::Create("root");
    // A bushy tree: each node has up to ten children, breadth first.
    std::vector<platform::GameObject*> nodes{&root};
    for (int i = 1; i < 10000; ++i) {
        platform::GameObject& go = platform::GameObject::Create("node");
        go.GetTransform().SetParent(&nodes[static_cast<std::size_t>((i - 1) / 10)]->GetTransform(), false);
        if (i % 3 == 0) go.SetActive(false);
        nodes.push_back(&go);
    }
    int layer = 0;
    for (auto _ : state) {
        framework::TransformUtils::SetLayerRecursively(root, layer);
        layer = (layer + 1) % 32;
    }
    benchmark::DoNotOptimize(nodes.back()->Layer());
}
BENCHMARK(BM_SetLayerRecursively10000);

}  // namespace benchutility
