// Two hot paths of the analytics controllers: one aggregate sent with the
// latest values of its ten data events (the trigger arriving on the bus), and
// the logger service's filter of a log message below and at its minimum level.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticsBehaviourBase.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/controllers/AnalyticsEventsModel.h"
#include "services/analytics/controllers/EventAggregationController.h"
#include "services/analytics/events/AnalyticsEventDescriptors.h"
#include "services/analytics/logging/ApplicationLoggerService.h"
#include "services/core/OutsideClassNameLibrary.h"

namespace benchanalytics {

// Every expansion yields an event type of its own, with a field named after its number, so N = 3
// gives Data3 with Value3 and the stable name "Bench Data 3". That stable name is the id the
// aggregate's settings use for the event, so its wording has to agree with the text built in
// BM_AggregateSendOfTenDataEvents.
#define HF_BENCH_DATA_EVENT(N)                                                                               \
    struct Data##N : framework::IEvent {                                                                     \
        HF_EVENT_BODY(Data##N)                                                                               \
        explicit Data##N(std::int32_t value = 0) : Value##N(value) {}                                        \
        std::int32_t Value##N;                                                                               \
    };                                                                                                       \
    HF_RECORD(Data##N, Value##N)                                                                             \
    HF_TYPE(Data##N, "Bench.Analytics.Data" #N, HF_BASES(framework::IEvent), .module = "Bench",             \
            .stableName = "Bench Data " #N)

// The numbers 0 to 9 appear again in the RegisterEvents call, in the loop that builds the ids, in
// the publishes before the timed loop and in the expected total of 10 parameters per send. An
// eleventh event has to be added in all of these places.
HF_BENCH_DATA_EVENT(0)
HF_BENCH_DATA_EVENT(1)
HF_BENCH_DATA_EVENT(2)
HF_BENCH_DATA_EVENT(3)
HF_BENCH_DATA_EVENT(4)
HF_BENCH_DATA_EVENT(5)
HF_BENCH_DATA_EVENT(6)
HF_BENCH_DATA_EVENT(7)
HF_BENCH_DATA_EVENT(8)
HF_BENCH_DATA_EVENT(9)
#undef HF_BENCH_DATA_EVENT

struct Trigger : framework::IEvent {
    HF_EVENT_BODY(Trigger)
};
// The aggregate's settings name their trigger by this stable name, so the two texts must change
// together.
HF_TYPE(Trigger, "Bench.Analytics.Trigger", HF_BASES(framework::IEvent), .module = "Bench",
        .stableName = "Bench Trigger")

// A back end that only counts what reaches it, so the figure is the controller's.
class CountingBehaviour : public services::AnalyticsBehaviourBase {
public:
    using AnalyticsBehaviourBase::PushEvent;
    using AnalyticsBehaviourBase::SetUserProperty;
    // Running total of list lengths over all sends. The benchmark compares it with the iteration
    // count after the loop, which shows that no send dropped a value.
    std::size_t parameters = 0;

    std::string_view BehaviourName() const override { return "CountingBehaviour"; }
    // Accepts whatever settings it is offered, so the settings play no part in the figure.
    bool Supports(const services::ServiceSettings&) override { return true; }
    bool IsEnoughSettings(const services::ServiceSettings&, std::vector<services::SettingsError>*) override { return true; }
    platform::Task<void> Initialize(services::ServicesManager*) override { return platform::CompletedTask(); }
    // Nothing is counted here or in the three-string overload: an aggregate sent through either of
    // them would leave the total short and fail the final check.
    void PushEvent(const std::string&) override {}
    void PushEvent(const std::string&, const std::string&, const std::string&) override {}
    // The only overload that counts. It adds the list's length and does not look at names or
    // values, which keeps the back end's share of the time small.
    void PushEvent(const std::string&, std::span<const services::AnalyticsParam> list) override { parameters += list.size(); }
    void LevelUp(std::int32_t, const services::CurrencyBalances&) override {}
    void CurrentLevel(std::int32_t) override {}
    void CurrencyAccrual(std::int32_t, const std::string&, services::CurrencyChangeType, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, bool) override {}
    void SetUserProperty(const std::string&, bool, const services::PropertyUpdateCheck<bool>&, const SetAction&) override {}
};

// Both lines fold over the comma operator, so all types enter the given registry before the first
// descriptor is added. The registry belongs to the caller, while the descriptors go to the object
// behind Shared(). The benchmark library may call a benchmark function several times, so Add can
// meet the same type again.
template <class... E>
void RegisterEvents(platform::TypeRegistry& types) {
    (types.Register<E>(), ...);
    (services::AnalyticsEventDescriptors::Shared().Add<E>(), ...);
}

void BM_AggregateSendOfTenDataEvents(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::TypeRegistry types;
    services::RegisterServicesTypes(types);
    RegisterEvents<Data0, Data1, Data2, Data3, Data4, Data5, Data6, Data7, Data8, Data9>(types);
    types.Register<Trigger>();
    services::OutsideClassNameLibrary names;
    // Runs after every event type, the trigger included, has been registered, because the names
    // are read from this registry.
    names.LoadFromDomain(types);

    std::string dataIds;
    // Gives "Bench Data 0,Bench Data 1,...,Bench Data 9": the comma goes before each id but the
    // first, with no space after it.
    for (int i = 0; i < 10; ++i) dataIds += (i ? "," : "") + std::string("Bench Data ") + std::to_string(i);
    services::AnalyticsEventsModel model;
    model.SetNames(&names);
    model.InjectBalance({services::EventAggregateConfig{"bench_aggregate", "Bench Trigger", dataIds}});
    model.Initialize();

    services::AnalyticsService service;
    auto counting = std::make_unique<CountingBehaviour>();
    // The reference is taken before the pointer is moved into the service. Moving a unique_ptr
    // leaves the object where it is, so the reference stays good as long as the service keeps this
    // behaviour.
    CountingBehaviour& backEnd = *counting;
    service.SetBehaviour(std::move(counting));
    framework::EventManager bus;
    services::EventAggregationController controller;
    controller.SetEventManager(&bus);
    controller.InjectModel(&model);
    controller.Inject(&service);
    // The call without arguments comes last, when the bus, the model and the service have all been
    // handed over.
    controller.Inject();

    // Each data event is published once, with values 1 to 10, before timing starts. The loop then
    // publishes only the trigger, so every send has to draw on values the controller kept.
    bus.Publish(Data0(1));
    bus.Publish(Data1(2));
    bus.Publish(Data2(3));
    bus.Publish(Data3(4));
    bus.Publish(Data4(5));
    bus.Publish(Data5(6));
    bus.Publish(Data6(7));
    bus.Publish(Data7(8));
    bus.Publish(Data8(9));
    bus.Publish(Data9(10));
    for (auto _ : state) bus.Publish(Trigger());
    // Ten values are due per trigger: 1000 iterations must leave 10000 here. Any other total marks
    // the run as failed instead of reporting a time for incomplete sends.
    if (backEnd.parameters != 10 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("the aggregate lost parameters");
    // Ends the subscriptions while the bus, the model and the service still exist.
    controller.Unsubscribe();
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_AggregateSendOfTenDataEvents);

// Arg 0: an information line, below the default minimum (Error); arg 1: an error,
// which passes the filter (to no behaviour: without a settings entry none is kept).
void BM_LoggerFilter(benchmark::State& state) {
    platform::MainThreadDispatcher::SetMainThread();
    services::ApplicationLoggerService service;
    // The entry is built once outside the loop, so only the service's handling of it is timed. The
    // argument picks the level: 0 gives Info, any other value gives Error.
    const platform::LogEntry entry{state.range(0) == 0 ? platform::LogLevel::Info : platform::LogLevel::Error,
                                   "[Bench] a line of the log", "", 0};
    // The service is called directly, so the cost of the log handing out a line is not part of the
    // figure.
    for (auto _ : state) service.OnLogMessage(entry);
}
BENCHMARK(BM_LoggerFilter)->Arg(0)->Arg(1);

}  // namespace benchanalytics
