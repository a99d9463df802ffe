// The four start-up gates with every answer stored (terms accepted, guest
// chosen, enough space, no version address): from building and injecting the
// services to the end of their initialisation, over an in-memory store.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/device/FreeSpaceProbe.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ServicesTypes.h"
#include "services/core/IUpdateNotifier.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"

namespace {

// One entry per gate, each with the settings its service needs. Services and settings are named by
// text, so a renamed type has to be renamed here too.
constexpr const char* kSettings = R"({"ServiceSettingsList": [
  {"ServiceTypeName": "Services.Device.UserAgreementService, Services", "ConcreteSettings": [
    {"$type": "Services.Device.UserAgreementSettings", "AgreementLink": "https://hollowfield.example.org/terms"}]},
  {"ServiceTypeName": "Services.Device.CheckSpaceService, Services", "ConcreteSettings": [
    {"$type": "Services.Device.CheckSpaceServiceSettings", "RequiredMebibytes": 200}]},
  {"ServiceTypeName": "Services.Device.AuthenticationManagerService, Services", "ConcreteSettings": [
    {"$type": "Services.Device.AuthenticationSettings", "Provider": "AltStore"}]},
  {"ServiceTypeName": "Services.Version.CheckVersionService, Services", "ConcreteSettings": [
    {"$type": "Services.Version.CheckVersionServiceSettings", "Url": ""}]}
]})";

void BM_StartupGatesWithStoredAnswers(benchmark::State& state) {
    platform::MainThreadDispatcher::SetMainThread();
    auto store = platform::PlayerPrefs::OpenInMemory();
    // From here to the end of the function the PlayerPrefs calls reach the in-memory store, so the
    // benchmark leaves the player's real preferences alone. It must precede the two writes below.
    // Declared after the store, it is released before the store is destroyed.
    platform::PlayerPrefs::ScopedBinding binding(*store);
    platform::PlayerPrefs::SetString("Services.Device.UserAgreementState", R"({"agreed":true})");
    platform::PlayerPrefs::SetString("Services.Device.AuthenticationData", R"({"state":1})");
    // 1ll << 40 is 1,099,511,627,776, while the 200 mebibytes asked for are 209,715,200 bytes. The
    // ll suffix matters: shifting a 32-bit int by 40 is undefined.
    platform::ScopedFreeSpaceProbe probe(std::make_shared<platform::FixedFreeSpaceProbe>(1ll << 40));
    platform::TypeRegistry types;
    services::RegisterServicesTypes(types);
    const services::ConcreteSettingsTypes settingsTypes = services::ConcreteSettingsTypes::Builtin();
    // Parsed once, so reading the JSON is not part of the figure. Every iteration builds its
    // manager from this same collection.
    services::ServiceSettingsCollection collection = services::ServiceSettingsReader(types, settingsTypes).Read(kSettings);
    services::EditorUpdateNotifier frames;
    for (auto _ : state) {
        services::ServicesManager manager(&collection, &frames);
        manager.BuildServices();
        platform::Task<void> startup = manager.InitializeServices();
        // The version check yields once; the others pass at once.
        while (!startup.IsCompleted()) {
            // Both sources are driven on each turn, since a pending step may wait for the next
            // frame or for the main thread's queue. Driving just one could leave the loop spinning
            // forever.
            frames.Invoke();
            platform::MainThreadDispatcher::Pump();
        }
        benchmark::DoNotOptimize(manager.Services().size());
    }
}
BENCHMARK(BM_StartupGatesWithStoredAnswers);

} // namespace
