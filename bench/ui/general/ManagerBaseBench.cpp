// ManagerBase<T>::instance in a scene of 10,000 objects, with the manager
// present (a cached slot read after the first access) and with none (the scene
// is searched again on every access).

#include <benchmark/benchmark.h>

#include <string>

#include "ui/general/ManagerBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

class BenchManager : public game::general::ManagerBase<BenchManager> {
    HF_TYPE_BODY(BenchManager)
};
HF_TYPE(BenchManager, "Bench.Ui.BenchManager", HF_BASES(platform::Behaviour))

void Populate() {
    for (int i = 0; i < 10000; ++i) platform::GameObject::Create("Object" + std::to_string(i));
}

void BM_ManagerInstancePresent(benchmark::State& state) {
    platform::Engine engine(platform::EngineOptions{});
    Populate();
    // Last in the scene, so the first access walks every object before the cache holds it.
    platform::GameObject::Create("_Managers").AddComponent<BenchManager>();
    for (auto _ : state) benchmark::DoNotOptimize(BenchManager::instance());
}
BENCHMARK(BM_ManagerInstancePresent);

void BM_ManagerInstanceAbsent(benchmark::State& state) {
    platform::Engine engine(platform::EngineOptions{});
    Populate();
    for (auto _ : state) benchmark::DoNotOptimize(BenchManager::instance());
}
BENCHMARK(BM_ManagerInstanceAbsent);

}  // namespace
