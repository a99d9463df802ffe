// The cost of saving every model's data (200 registered data types, one model
// each) and of injecting a 5,000-row balance table into one model.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/BalanceInjector.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/example/ExampleConfig.h"
#include "framework/models/ModelManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace benchstate {

// Two benchmarks share one minimal core, which StartCore puts on a game object once an engine
// exists. SaveAllModels registers kDataTypes distinct types, gives the core's model manager one
// model for each and times StateManager::SaveAll. InjectLargeTable builds a JSON table of kRows
// rows and times the injector delivering it to a single model. All setup, including the building
// of the JSON text, stays outside the timed loops.
constexpr int kDataTypes = 200;
constexpr int kRows = 5000;

// The shape every bench data type shares.
struct Payload {
    std::int32_t value = 0;
    std::string label = "scavenged";
    float ratio = 0.5f;
    std::vector<std::int32_t> history{1, 2, 3, 4};
};
HF_RECORD(Payload, value, label, ratio, history)

// 200 distinct data types, each with its own full name.
template <int N>
struct BenchData : Payload {};

// A template can't go through HF_TYPE with one fixed name, so this overload builds the information
// for each N, such as "Bench.State.Data7" for N = 7. The statics make it once per type, and the
// name is declared first so that it outlives the information made from it.
template <int N>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<BenchData<N>>) {
    static const std::string name = "Bench.State.Data" + std::to_string(N);
    static const platform::TypeInfo info =
        platform::detail::MakeTypeInfo<BenchData<N>>(name, platform::detail::BaseList<>{}, platform::TypeOptions{});
    return info;
}

} // namespace benchstate

// The bench types read and write as their shared payload.
template <int N>
struct platform::JsonCodec<benchstate::BenchData<N>> {
    static void Write(nlohmann::ordered_json& out, const benchstate::BenchData<N>& value) {
        // The cast makes the call work on Payload, whose fields HF_RECORD lists, instead of coming
        // back to this codec for BenchData<N>.
        platform::Json::WriteValue(out, static_cast<const benchstate::Payload&>(value));
    }
    static void Read(const nlohmann::ordered_json& in, benchstate::BenchData<N>& value,
                     platform::JsonReadContext& context) {
        platform::Json::ReadInto(in, static_cast<benchstate::Payload&>(value), context);
    }
};

namespace benchstate {

template <int N>
class BenchModel : public framework::Model, public framework::IDataHandler<BenchData<N>> {
public:
    // The unnamed tag only selects the overload by data type; the reference returned points into
    // the model itself.
    const BenchData<N>& Data(framework::DataTag<BenchData<N>>) const override { return data; }
    void InjectData(BenchData<N> injected) override { data = std::move(injected); }
    BenchData<N> data;
};

// Keeps just the number of rows, which is enough to prove delivery. The rows themselves are
// destroyed when InjectBalance returns, so freeing them falls within the timed call.
class RowModel : public framework::Model, public framework::IBalanceHandler<framework::ExampleConfig> {
public:
    void InjectBalance(std::vector<framework::ExampleConfig> rows) override { received = rows.size(); }
    std::size_t received = 0;
};

class BenchCore : public framework::ArchitectureCore {
    HF_TYPE_BODY(BenchCore)
protected:
    void StartApplication() override {}
    void OnInitialized() override {}
};
HF_TYPE(BenchCore, "Bench.State.BenchCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

BenchCore& StartCore() {
    platform::GameObject& go = platform::GameObject::Create("Core");
    return go.AddComponent<BenchCore>();
}

void SaveAllModels(benchmark::State& state) {
    // Declared first and so destroyed last, after the state manager, which is given a reference to
    // the core's model manager.
    platform::Engine engine;
    BenchCore& core = StartCore();
    auto types = std::make_shared<framework::SavedDataTypes>();
    // The integer sequence supplies N = 0 to 199 at compile time, and the fold calls Add once for
    // each, because a run-time loop index can't be a template argument. The models further down
    // are added in the same way.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (types->Add<BenchData<N>>(), ...);
    }(std::make_integer_sequence<int, kDataTypes>{});
    framework::StateManager stateManager(*core.GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(),
                                         types);
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (core.GetModelManager()->AddModel(std::make_unique<BenchModel<N>>()), ...);
    }(std::make_integer_sequence<int, kDataTypes>{});

    for (auto _ : state) benchmark::DoNotOptimize(stateManager.SaveAll());
    // An item here is one model, so the reported rate is models saved per second, not calls to
    // SaveAll.
    state.SetItemsProcessed(state.iterations() * kDataTypes);
}
BENCHMARK(SaveAllModels)->Unit(benchmark::kMicrosecond);

void InjectLargeTable(benchmark::State& state) {
    platform::Engine engine;
    BenchCore& core = StartCore();
    auto rowTypes = std::make_shared<framework::BalanceTypes>();
    rowTypes->Add<framework::ExampleConfig>();
    std::string json = "[";
    for (int i = 0; i < kRows; ++i) {
        // Puts a comma before every row but the first, which keeps the array valid JSON. Row 2
        // reads {"Id":2,"Name":"Row 2","Value":6}.
        if (i) json += ",";
        json += R"({"Id":)" + std::to_string(i) + R"(,"Name":"Row )" + std::to_string(i) + R"(","Value":)" +
                std::to_string(i * 3) + "}";
    }
    json += "]";
    framework::BalanceAssetProvider provider;
    provider.SetTypes(rowTypes);
    provider.AddTable(std::make_unique<framework::BalanceTableAsset>("ExampleConfig", json));
    // The injector gets the provider by address, so the provider has to be declared before it and
    // outlive it.
    framework::BalanceInjector injector(*core.GetModelManager(), &provider, rowTypes);
    // Never added to the model manager; the loop hands it straight to Inject.
    RowModel model;

    for (auto _ : state) {
        injector.Inject(model);
        benchmark::DoNotOptimize(model.received);
    }
    if (model.received != static_cast<std::size_t>(kRows)) state.SkipWithError("the table did not reach the model");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(InjectLargeTable)->Unit(benchmark::kMillisecond);

} // namespace benchstate
