// Ray queries against a field of static colliders.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace platform::bench {

namespace {
// A small deterministic generator, so every run casts the same rays.
struct Lcg {
    std::uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};
}  // namespace

// 10,000 raycasts (downward and slanted, from random points) against 1,000 boxes
// and spheres on a 96 x 96 m field.
static void BM_Raycast10kAgainst1kColliders(benchmark::State& state) {
    Engine engine;
    Lcg random;
    for (int i = 0; i < 1000; ++i) {
        GameObject& go = GameObject::Create("C" + std::to_string(i));
        go.GetTransform().SetPosition(Vector3((i % 32) * 3.0f - 48, random.Next() * 4, (i / 32) * 3.0f - 48));
        if (i % 2 == 0)
            go.AddComponent<BoxCollider>().size = Vector3(1.5f, 1 + random.Next() * 2, 1.5f);
        else
            go.AddComponent<SphereCollider>().radius = 0.5f + random.Next();
    }
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 10000; ++i) {
        Vector3 origin(random.Next() * 96 - 48, 20, random.Next() * 96 - 48);
        Vector3 direction(random.Next() - 0.5f, -1, random.Next() - 0.5f);
        rays.emplace_back(origin, direction);
    }
    Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        RaycastHit hit;
        for (const auto& [origin, direction] : rays) hits += Physics::Raycast(origin, direction, &hit, 100) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
}
BENCHMARK(BM_Raycast10kAgainst1kColliders)->Unit(benchmark::kMillisecond);

}  // namespace platform::bench
