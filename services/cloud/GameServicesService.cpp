/*
 * Decides whether the platform's game services are activated and records the decision in
 * activated_. Inject supplies the settings before Initialize, which runs Connect and turns the
 * decision into the service state. Connect checks device support, then the network through
 * HasInternet and PingAsync, and only then activates. The coroutines hold a liveness token and
 * check it after a wait before they use members again.
 */
#include "services/cloud/GameServicesService.h"

#include <chrono>

#include "platform/device/GameServicesPlatform.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/net/Ping.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/cloud/GameServicesSettings.h"
#include "services/core/ServicesManager.h"

namespace services {

void GameServicesService::Inject(ServicesManager& servicesManager) {
    auto* collection = servicesManager.SettingsCollection();
    if (!collection) return;
    if (auto* probe = collection->GetSettings<GameServicesProbeSettings>())
        SetResolvers(probe->FirstResolver, probe->SecondResolver);
    if (auto* standIn = collection->GetSettings<GameServicesStandInSettings>()) {
        auto* engine = platform::Engine::CurrentOrNull();
        // The data path is asked for only while an engine runs. With the empty path, a relative
        // saved-games folder stays relative to the working directory.
        standIn->Apply(engine ? platform::Application::persistentDataPath() : std::filesystem::path());
    }
}

void GameServicesService::SetResolvers(std::string first, std::string second) {
    firstResolver_ = std::move(first);
    secondResolver_ = std::move(second);
}

bool GameServicesService::IsActivated() { return platform::GameServicesPlatform::Instance() != nullptr; }

// Only differences between two readings matter, so each source may have its own zero point. The
// last one counts from the first call that reaches it.
double GameServicesService::Realtime() const {
    if (clock_) return clock_->RealtimeSinceStartup();
    if (auto* engine = platform::Engine::CurrentOrNull()) return engine->GetTime().RealtimeSinceStartup();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

platform::Task<bool> GameServicesService::Initialize() {
    SetState(ServiceState::Initialization);
    auto alive = LivenessToken();
    co_await Connect();
    if (!alive->load()) co_return false;
    SetState(activated_.value_or(false) ? ServiceState::Success : ServiceState::Failed);
    co_return true;
}

platform::Task<void> GameServicesService::Connect() {
    // A decision of false also ends the call here, so later calls do not probe again.
    if (activated_.has_value()) co_return;
    const std::string tag(kTag);
    if (!platform::GameServicesPlatform::IsSupported()) {
        platform::Log::Error(tag + " The game services are not supported on this device");
        SetState(ServiceState::Failed);
        activated_ = false;
        co_return;
    }
    auto alive = LivenessToken();
    const bool internet = co_await HasInternet();
    if (!alive->load()) co_return;
    if (internet) {
        // Set ahead of Activate so that the activation itself runs with debug logs on.
        platform::GameServicesPlatform::SetDebugLogs(true);
        platform::Log::Info(tag + " InitializeInstance");
        platform::GameServicesPlatform::Activate();
        platform::Log::Info(tag + " Activate");
        activated_ = true;
    } else {
        platform::Log::Error(tag + " No internet, skip activation");
        SetState(ServiceState::Failed);
        activated_ = false;
    }
}

platform::Task<bool> GameServicesService::HasInternet() {
    // Without a running engine there is no reachability to ask; the probe decides.
    if (platform::Engine::CurrentOrNull() &&
        platform::Application::internetReachability() == platform::NetworkReachability::NotReachable)
        co_return false;
    auto alive = LivenessToken();
    // Copied before the wait, so a SetResolvers during the first ping does not change which second
    // address this probe uses.
    const std::string second = secondResolver_;
    if (co_await PingAsync(firstResolver_)) co_return true;
    if (!alive->load()) co_return false;
    // The second ping gets its own full time-out, so the two together can take about 10 s.
    co_return co_await PingAsync(second);
}

platform::Task<bool> GameServicesService::PingAsync(std::string address) {
    auto alive = LivenessToken();
    platform::Ping ping(std::move(address));
    const double start = Realtime();
    // A ping started at 12.0 s is given up at the first check at or after 17.0 s. The loop yields
    // between checks, so the main thread goes on running.
    while (!ping.isDone() && Realtime() - start < kPingTimeoutSeconds) {
        co_await platform::Yield();
        if (!alive->load()) co_return false;  // the clock belongs to the service
    }
    // Asks isDone again, so an answer that arrived during the last yield still counts. A finished
    // ping with a negative time is a failure; a time of 0 is a valid answer.
    co_return ping.isDone() && ping.time() >= 0;
}

} // namespace services
