// The cost of one publish on the framework's event bus, beside a minimal
// dispatcher that keeps a contiguous array of (object, member) pairs per event
// type and calls them in a loop: no liveness, no snapshot, no base types.

#include <benchmark/benchmark.h>

#include <cstddef>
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

// The peer: one array of sinks per event type, found by the type's hash in a
// small open-addressing table, the way a header-only dispatcher does it.
class MinimalDispatcher {
public:
    template <auto Method, class E, class C>
    void Connect(C& object) {
        Sinks<E>().push_back(Sink<E>{&object, [](void* target, const E& e) { (static_cast<C*>(target)->*Method)(e); }});
    }
    template <class E>
    void Trigger(const E& e) {
        for (const Sink<E>& sink : Sinks<E>()) sink.call(sink.object, e);
    }

private:
    template <class E>
    struct Sink {
        void* object;
        void (*call)(void*, const E&);
    };
    struct PoolBase {
        virtual ~PoolBase() = default;
    };
    template <class E>
    struct Pool : PoolBase {
        std::vector<Sink<E>> sinks;
    };
    struct Packed {
        std::size_t hash;
        std::size_t next;
        std::unique_ptr<PoolBase> pool;
    };
    static constexpr std::size_t kNone = ~std::size_t{0};

    template <class E>
    static std::size_t HashOf() {
        static const char tag = 0;
        return reinterpret_cast<std::size_t>(&tag) * 0x9E3779B97F4A7C15ull;
    }
    template <class E>
    std::vector<Sink<E>>& Sinks() {
        const std::size_t hash = HashOf<E>();
        std::size_t& head = buckets_[hash & (kBuckets - 1)];
        for (std::size_t i = head; i != kNone; i = packed_[i].next)
            if (packed_[i].hash == hash) return static_cast<Pool<E>&>(*packed_[i].pool).sinks;
        packed_.push_back(Packed{hash, head, std::make_unique<Pool<E>>()});
        head = packed_.size() - 1;
        return static_cast<Pool<E>&>(*packed_.back().pool).sinks;
    }

    static constexpr std::size_t kBuckets = 16;
    std::size_t buckets_[kBuckets] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                      kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    std::vector<Packed> packed_;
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

// The same with the handler method named at compile time, as the peer names it.
void PublishToBoundSubscribers(benchmark::State& state) {
    EventManager bus;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        bus.Subscribe<Tick, &Counter::OnTick>(counters.back().get());
    }
    Tick tick;
    for (auto _ : state) {
        ++tick.frame;
        bus.Publish(tick);
    }
    benchmark::DoNotOptimize(counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PublishToBoundSubscribers)->Arg(1)->Arg(10)->Arg(100);

void PeerTriggerToSubscribers(benchmark::State& state) {
    MinimalDispatcher dispatcher;
    benchmark::DoNotOptimize(&dispatcher);  // escapes, so each trigger looks its type up again
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        dispatcher.Connect<&Counter::OnTick, Tick>(*counters.back());
    }
    Tick tick;
    for (auto _ : state) {
        ++tick.frame;
        dispatcher.Trigger(tick);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PeerTriggerToSubscribers)->Arg(1)->Arg(10)->Arg(100);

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
