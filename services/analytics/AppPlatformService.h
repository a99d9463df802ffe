#pragma once
// Starts the app-platform SDK, which carries the game's analytics and crash
// reports: has the SDK check its native dependencies, applies the log level
// and the three collection switches of the entry's AppPlatformServiceSettings,
// and tells its listeners when the SDK is usable. Not necessary.
//
// Initialize gives the main thread back once first; inside the editor it
// succeeds at once without calling the SDK. While another thread runs the
// SDK's dependency check it gives the frame back and looks again. Dependencies
// available: the settings go to the SDK, the initialised handlers run (before
// IsInitialized turns true), then Success; anything else, or a check that
// throws, ends Failed. The status lines (the SDK's name, level, switches, ids)
// are logged on the side and never hold up or fail the start.
//
// Main thread only; the handler list is safe to change from any thread.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/AppPlatformSdk.h"
#include "platform/runtime/Event.h"
#include "services/core/Service.h"

namespace services {

class AppPlatformService : public Service {
    HF_TYPE_BODY(AppPlatformService)
public:
    static constexpr std::string_view kTag = "[AppPlatformService]";

    // Over the process's SDK (platform::AnalyticsSdks).
    AppPlatformService();
    explicit AppPlatformService(std::shared_ptr<platform::IAppPlatformSdk> sdk);
    ~AppPlatformService() override;

    // Takes the four settings from the entry's AppPlatformServiceSettings, when it has one.
    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    bool IsInitialized() const { return isInitialized_; }
    // Raised once per successful initialisation; a handler that throws fails it.
    void AddOnInitialized(const platform::Delegate<void()>& handler) { onInitialized_.Add(handler); }
    void RemoveOnInitialized(const platform::Delegate<void()>& handler) { onInitialized_.Remove(handler); }
    [[nodiscard]] platform::Connection ConnectOnInitialized(std::function<void()> handler) {
        return onInitialized_.Connect(std::move(handler));
    }

    // What the settings editor shows: (label, value) in order.
    std::vector<std::pair<std::string, std::string>> GetProperties() const;
    std::pair<std::string, std::string> GetHeader() const { return {"App-platform SDK", ""}; }

    platform::IAppPlatformSdk& Sdk() const { return *sdk_; }

    platform::AppPlatformLogLevel LogLevel = platform::AppPlatformLogLevel::Error;
    bool AnalyticsCollectionEnabled = true;
    bool CrashReportCollectionEnabled = true;
    bool UncaughtExceptionsAsFatal = false;

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    std::shared_ptr<platform::IAppPlatformSdk> sdk_;
    bool isInitialized_ = false;
    platform::Event<> onInitialized_{platform::EventErrorPolicy::Propagate};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

HF_TYPE(AppPlatformService, "Services.Analytics.AppPlatformService", HF_BASES(Service), .module = "Services")

}  // namespace services
