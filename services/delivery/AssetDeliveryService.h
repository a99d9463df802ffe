#pragma once
// Starts the content system, downloads the configured labels before the game
// starts, and loads assets and scenes from the content. Every operation is
// announced when it starts and when it ends (also when it fails); failures
// reach the error event with their kind. Necessary: a failed start or
// download ends Failed and the services manager tries again.
//
// The exception handler is registered once, whatever the number of retries.
// Each download handle is released once: a failed one at once (and taken off
// the release stack), the others ten seconds after the first scene loaded
// through the service. The connection check of a remote failure is the
// internet service's, when one runs; without it no error event is raised.
//
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/ContentSystem.h"
#include "platform/runtime/Event.h"
#include "services/core/Service.h"

namespace services {

class InternetService;
struct AssetDeliverySettings;

enum class AssetDeliveryError { NoInternetConnection = 0, NotFoundServer = 1, InvalidKey = 2 };

class AssetDeliveryService : public Service {
    HF_TYPE_BODY(AssetDeliveryService)
public:
    static constexpr std::string_view kTag = "[AssetDeliveryService]";
    static constexpr int kClearCacheDelayMs = 10000;

    AssetDeliveryService();
    ~AssetDeliveryService() override;

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    platform::Event<const platform::ContentHandle&, AssetDeliveryError>& OnError() { return onError_; }
    platform::Event<const platform::ContentHandle&>& OnInitializeCompleted() { return onStarted_; }
    platform::Event<const platform::ContentHandle&>& OnDownloadCompleted() { return onEnded_; }

    platform::ContentHandle LoadAsset(const std::string& key);
    platform::ContentHandle LoadScene(const std::string& key, platform::LoadSceneMode mode);
    // Nothing for a handle already released.
    void Release(const platform::ContentHandle& handle);

    // Awaits one operation: true when it succeeded (and the ended event was
    // raised); a failed one is released and answers false.
    platform::Task<bool> HandleAsyncOperation(platform::ContentHandle handle);
    std::size_t PendingReleases() const { return releaseStack_.size(); }
    platform::IContentSystem* System() const { return system_.get(); }

protected:
    bool IsNecessaryByDefault() const override { return true; }
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    void ExceptionHandler(const platform::ContentHandle& handle, const platform::ContentError& error);
    platform::Task<void> ReportFailure(platform::ContentHandle handle, platform::ContentError error);
    platform::Task<void> HandleSceneAsyncWithClearCaching(platform::ContentHandle handle);
    platform::Task<void> DelayedClearCache();
    void Keep(platform::Task<void> task);

    const AssetDeliverySettings* settings_ = nullptr;
    InternetService* internet_ = nullptr;
    std::shared_ptr<platform::IContentSystem> system_;
    bool handlerRegistered_ = false;
    std::vector<platform::ContentHandle> releaseStack_;
    std::vector<platform::Task<void>> running_;
    platform::Event<const platform::ContentHandle&, AssetDeliveryError> onError_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const platform::ContentHandle&> onStarted_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const platform::ContentHandle&> onEnded_{platform::EventErrorPolicy::LogAndContinue};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
HF_TYPE(AssetDeliveryService, "Services.AssetDelivery.AssetDeliveryService", HF_BASES(Service), .module = "Services")

}  // namespace services
