// Cost of invoking an event, and of the run-time is-a test it relies on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace bench_runtime {

// Times a call through an event's delegates, an add and remove pair, and an is-a test from a type
// to its base's base. The two small types declared here serve as delegate target and as a
// three-step chain up to platform::Object.
class Receiver : public platform::Object {
    HF_TYPE_BODY(Receiver)
public:
    void On(int value) { total += value; }
    long total = 0;
};
HF_TYPE(Receiver, "Bench.Receiver", HF_BASES(platform::Object))

class Special : public Receiver {
    HF_TYPE_BODY(Special)
};
HF_TYPE(Special, "Bench.Special", HF_BASES(Receiver))

}  // namespace bench_runtime

namespace {

using bench_runtime::Receiver;

void BM_EventInvoke(benchmark::State& state) {
    platform::Event<int> event(platform::EventErrorPolicy::LogAndContinue);
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int i = 0; i < state.range(0); ++i) {
        receivers.push_back(std::make_unique<Receiver>());
        // The delegate is built from a raw pointer, so receivers sit behind unique_ptr: their
        // addresses hold when the vector grows.
        event.Add(platform::Delegate<void(int)>(receivers.back().get(), &Receiver::On));
    }
    for (auto _ : state) event.Invoke(1);
    // Counts delegate calls, not invokes: 1000 iterations over 16 receivers give 16000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvoke)->Arg(1)->Arg(16)->Arg(256);

void BM_EventAddRemove(benchmark::State& state) {
    platform::Event<int> event;
    Receiver receiver;
    platform::Delegate<void(int)> d(&receiver, &Receiver::On);
    // Adding and removing in one iteration keeps the listener count from growing with the
    // iterations.
    for (auto _ : state) {
        event.Add(d);
        event.Remove(d);
    }
}
BENCHMARK(BM_EventAddRemove);

void BM_IsAssignableTo(benchmark::State& state) {
    const auto& special = platform::TypeOf<bench_runtime::Special>();
    const auto& object = platform::TypeOf<platform::Object>();
    for (auto _ : state) benchmark::DoNotOptimize(special.IsAssignableTo(object));
}
BENCHMARK(BM_IsAssignableTo);

}  // namespace
