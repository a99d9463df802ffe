// Path queries through NavMesh against the same queries made on Detour
// directly, and one frame of moving agents.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"

namespace platform::bench {

namespace {

struct Lcg {
    std::uint32_t state = 777;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// A 60 x 60 m floor with a grid of pillars, baked; 1,000 pairs of points on it.
struct PillarField {
    Engine engine;
    std::vector<std::pair<Vector3, Vector3>> pairs;

    PillarField() {
        RegisterPhysicsComponents();
        RegisterNavComponents();
        GameObject& floor = GameObject::Create("Floor");
        floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
        floor.AddComponent<BoxCollider>().size = Vector3(60, 1, 60);
        for (int x = -4; x <= 4; ++x)
            for (int z = -4; z <= 4; ++z) {
                GameObject& pillar = GameObject::Create("Pillar");
                pillar.GetTransform().SetPosition(Vector3(x * 6.0f, 1.5f, z * 6.0f));
                pillar.AddComponent<BoxCollider>().size = Vector3(2, 3, (x + z) % 3 == 0 ? 5.0f : 2.0f);
            }
        GameObject::Create("NavMesh").AddComponent<NavMeshSurface>().BuildNavMesh();
        Lcg random;
        while (pairs.size() < 1000) {
            Vector3 a(random.Next() * 56 - 28, 0, random.Next() * 56 - 28);
            Vector3 b(random.Next() * 56 - 28, 0, random.Next() * 56 - 28);
            NavMeshHit ha, hb;
            if (NavMesh::SamplePosition(a, ha, 1, NavMesh::AllAreas) && NavMesh::SamplePosition(b, hb, 1, NavMesh::AllAreas))
                pairs.emplace_back(ha.position, hb.position);
        }
    }
};

}  // namespace

static void BM_NavPaths1kWrapper(benchmark::State& state) {
    PillarField field;
    NavMeshPath path;
    std::size_t corners = 0;
    for (auto _ : state) {
        corners = 0;
        for (const auto& [a, b] : field.pairs) {
            NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path);
            corners += path.corners.size();
        }
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_NavPaths1kWrapper)->Unit(benchmark::kMillisecond);

// The same work straight on Detour: snap both ends, find the polygon path,
// clamp a partial end, and straighten it into corners.
static void BM_NavPaths1kDetourDirect(benchmark::State& state) {
    PillarField field;
    dtNavMeshQuery* query = detail::NavWorld::Current().Active()->Query();
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    const float extents[3] = {1, 2, 1};
    std::vector<dtPolyRef> polys(512);
    std::vector<float> straight(256 * 3);
    std::size_t corners = 0;
    for (auto _ : state) {
        corners = 0;
        for (const auto& [a, b] : field.pairs) {
            float start[3] = {a.x, a.y, a.z}, end[3] = {b.x, b.y, b.z};
            dtPolyRef startRef = 0, endRef = 0;
            float sp[3], ep[3];
            query->findNearestPoly(start, extents, &filter, &startRef, sp);
            query->findNearestPoly(end, extents, &filter, &endRef, ep);
            if (!startRef || !endRef) continue;
            int count = 0;
            dtStatus status = query->findPath(startRef, endRef, sp, ep, &filter, polys.data(), &count, 512);
            if (count == 0) continue;
            if (dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(count - 1)] != endRef)
                query->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)], ep, ep, nullptr);
            int n = 0;
            query->findStraightPath(sp, ep, polys.data(), count, straight.data(), nullptr, nullptr, &n, 256, 0);
            corners += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_NavPaths1kDetourDirect)->Unit(benchmark::kMillisecond);

// One engine frame with 100 agents walking across the field (new targets every
// 60 frames, outside the timing).
static void BM_NavAgents100OneFrame(benchmark::State& state) {
    PillarField field;
    std::vector<NavMeshAgent*> agents;
    for (std::size_t i = 0; i < 100; ++i) {
        GameObject& go = GameObject::Create("Agent");
        go.GetTransform().SetPosition(field.pairs[i].first);
        agents.push_back(&go.AddComponent<NavMeshAgent>());
    }
    std::size_t round = 0;
    auto retarget = [&] {
        ++round;
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination(field.pairs[(i + round * 100) % field.pairs.size()].second);
    };
    retarget();
    field.engine.StepFrames(5);
    int frame = 0;
    for (auto _ : state) {
        field.engine.Step(Engine::kDefaultDelta);
        if (++frame % 60 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_NavAgents100OneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace platform::bench
