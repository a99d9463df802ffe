// The cost of one publish on the framework's event bus.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/events/EventManager.h"

namespace benchbus {

using framework::EventManager;
using framework::IEvent;

struct ITracked : virtual IEvent {};
struct BaseShot : virtual IEvent {
    HF_EVENT_BODY(BaseShot)
    int damage = 1;
};
struct Shot : BaseShot, ITracked {
    HF_EVENT_BODY(Shot)
};
struct Tick : IEvent {
    HF_EVENT_BODY(Tick)
    int frame = 0;
};
// The same shape with single inheritance, where the bus hands over the event
// with a plain downcast instead of a checked one.
struct PlainBase : IEvent {
    HF_EVENT_BODY(PlainBase)
    int damage = 1;
};
struct PlainShot : PlainBase {
    HF_EVENT_BODY(PlainShot)
};
HF_TYPE(ITracked, "Bench.Events.ITracked", HF_BASES(IEvent))
HF_TYPE(PlainBase, "Bench.Events.PlainBase", HF_BASES(IEvent))
HF_TYPE(PlainShot, "Bench.Events.PlainShot", HF_BASES(PlainBase))
HF_TYPE(BaseShot, "Bench.Events.BaseShot", HF_BASES(IEvent))
HF_TYPE(Shot, "Bench.Events.Shot", HF_BASES(BaseShot, ITracked))
HF_TYPE(Tick, "Bench.Events.Tick", HF_BASES(IEvent))

class Counter : public platform::Object {
public:
    void OnTick(const Tick& e) { sum += e.frame; }
    void OnBase(const BaseShot& e) { sum += e.damage; }
    void OnTracked(const ITracked&) { ++sum; }
    void OnPlainBase(const PlainBase& e) { sum += e.damage; }
    void OnAny(const IEvent&) { ++sum; }
    long sum = 0;
};

// One event type with N subscribers.
void PublishToSubscribers(benchmark::State& state) {
    EventManager bus;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        bus.Subscribe<Tick>(counters.back().get(), &Counter::OnTick);
    }
    Tick tick;
    for (auto _ : state) {
        ++tick.frame;
        bus.Publish(tick);
    }
    benchmark::DoNotOptimize(counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PublishToSubscribers)->Arg(1)->Arg(10)->Arg(100);

// An event whose own type nobody subscribed to, delivered through its base class
// and its interface (with an unrelated type registered as well).
void PublishThroughBaseAndInterface(benchmark::State& state) {
    EventManager bus;
    Counter base, tracked, other;
    bus.Subscribe<Tick>(&other, &Counter::OnTick);
    bus.Subscribe<BaseShot>(&base, &Counter::OnBase);
    bus.Subscribe<ITracked>(&tracked, &Counter::OnTracked);
    Shot shot;
    for (auto _ : state) bus.Publish(shot);
    benchmark::DoNotOptimize(base.sum + tracked.sum);
}
BENCHMARK(PublishThroughBaseAndInterface);

// The same two deliveries without a virtual event base: the base class and IEvent.
void PublishThroughPlainBaseAndIEvent(benchmark::State& state) {
    EventManager bus;
    Counter base, any, other;
    bus.Subscribe<Tick>(&other, &Counter::OnTick);
    bus.Subscribe<PlainBase>(&base, &Counter::OnPlainBase);
    bus.Subscribe<IEvent>(&any, &Counter::OnAny);
    PlainShot shot;
    for (auto _ : state) bus.Publish(shot);
    benchmark::DoNotOptimize(base.sum + any.sum);
}
BENCHMARK(PublishThroughPlainBaseAndIEvent);

} // namespace benchbus
