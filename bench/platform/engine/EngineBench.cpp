// Frame cost with many updating components, beside a plain loop calling the
// same components' virtual Update, and loading a large scene file.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace platform::bench {

// Three small behaviours that each touch some state every frame.
class Spinner : public Behaviour {
    HF_TYPE_BODY(Spinner)
public:
    float angle = 0;
    float speed = 90;
    void Update() override { angle = std::fmod(angle + speed * 0.033f, 360.0f); }
};
HF_TYPE(Spinner, "Bench.Engine.Spinner", HF_BASES(Behaviour))
HF_RECORD(Spinner, angle, speed)

class Mover : public Behaviour {
    HF_TYPE_BODY(Mover)
public:
    float x = 0;
    float velocity = 1;
    void Update() override { x += velocity * 0.033f; }
};
HF_TYPE(Mover, "Bench.Engine.Mover", HF_BASES(Behaviour))
HF_RECORD(Mover, x, velocity)

class Counter : public Behaviour {
    HF_TYPE_BODY(Counter)
public:
    int frames = 0;
    WeakRef<GameObject> buddy;
    void Update() override { ++frames; }
};
HF_TYPE(Counter, "Bench.Engine.Counter", HF_BASES(Behaviour))
HF_RECORD(Counter, frames, buddy)

namespace {

constexpr int kObjects = 10000;

void RegisterBenchComponents() {
    ComponentRegistry::Register<Spinner>();
    ComponentRegistry::Register<Mover>();
    ComponentRegistry::Register<Counter>();
}

void FrameOf10000Objects(benchmark::State& state) {
    Log::SetEnabled(false);
    Engine engine;
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = GameObject::Create("Object");
        go.AddComponent<Spinner>();
        go.AddComponent<Mover>();
        go.AddComponent<Counter>();
    }
    engine.Step(Engine::kDefaultDelta);  // runs the Starts
    for (auto _ : state) engine.Step(Engine::kDefaultDelta);
    state.SetItemsProcessed(state.iterations() * kObjects * 3);
    Log::SetEnabled(true);
}
BENCHMARK(FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

// The peer: the same objects built the same way, updated by a loop over a vector.
void PeerLoopOverVirtualUpdate(benchmark::State& state) {
    Log::SetEnabled(false);
    Engine engine;
    std::vector<Behaviour*> behaviours;
    behaviours.reserve(kObjects * 3);
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = GameObject::Create("Object");
        behaviours.push_back(&go.AddComponent<Spinner>());
        behaviours.push_back(&go.AddComponent<Mover>());
        behaviours.push_back(&go.AddComponent<Counter>());
    }
    engine.Step(Engine::kDefaultDelta);
    for (auto _ : state) {
        for (Behaviour* b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects * 3);
    Log::SetEnabled(true);
}
BENCHMARK(PeerLoopOverVirtualUpdate)->Unit(benchmark::kMicrosecond);

std::filesystem::path WriteLargeScene() {
    auto path = std::filesystem::temp_directory_path() / "hollowfield_bench_scene_10000.json";
    std::ofstream out(path, std::ios::binary);
    out << "{\"name\": \"Large\", \"objects\": [\n";
    for (int i = 0; i < kObjects; ++i) {
        if (i) out << ",\n";
        out << "{\"id\": \"o" << i << "\", \"name\": \"Object" << i << "\", \"transform\": {\"position\": {\"x\": " << i
            << ", \"y\": 0, \"z\": 0}}, \"components\": ["
            << "{\"type\": \"Bench.Engine.Spinner\", \"fields\": {\"speed\": 45}},"
            << "{\"type\": \"Bench.Engine.Mover\", \"fields\": {\"velocity\": 2}},"
            << "{\"type\": \"Bench.Engine.Counter\", \"fields\": {\"buddy\": {\"$ref\": \"o" << (i + 1) % kObjects
            << "\"}}}]}";
    }
    out << "]}\n";
    return path;
}

void LoadSceneOf10000Objects(benchmark::State& state) {
    Log::SetEnabled(false);
    auto path = WriteLargeScene();
    Engine engine;
    RegisterBenchComponents();
    SceneManager::RegisterFile("Large", 1, path);
    for (auto _ : state) {
        // Each load replaces the previous copy, so the teardown of 10,000 objects is included.
        AsyncOperation* op = SceneManager::LoadSceneAsync("Large");
        engine.RunUntil([op] { return op->isDone; }, 10);
        if (op->failed) state.SkipWithError("the scene did not load");
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    std::filesystem::remove(path);
    Log::SetEnabled(true);
}
BENCHMARK(LoadSceneOf10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform::bench
