#pragma once
// Asks the store whether a newer build exists and, by its settings, runs the
// update at once or waits for the player to start it (DoUpdate, from the
// update popup). Necessary: the start of the game waits for its answer, and a
// failed update is asked again by the services manager.
//
// An update below the priority threshold (3; 0 with ForceUpdate) is flexible,
// downloaded in the background and installed by the service; others are
// immediate. The update request is looked at every 5 seconds of the device
// clock, between frames.
//
// Log lines (errors, so they reach the crash reports): "Start Update <type>
// <allowAssetPackDeletion>", "Complete Update? <type> <allowAssetPackDeletion>".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/device/AppUpdateManager.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/Service.h"
#include "services/device/PlayerAnswerWait.h"

namespace services {

// The store's answer; none before it came.
using AppUpdateInfoHolder = std::optional<platform::AppUpdateInfo>;

class IAppUpdateService {
public:
    virtual ~IAppUpdateService() = default;
    // The handler is called at once with the current answer, then on each new one.
    virtual platform::Connection AddOnAppUpdateInfo(std::function<void(const AppUpdateInfoHolder&)> handler) = 0;
    virtual void DoUpdate() = 0;
};

class AppUpdateService : public Service, public IAppUpdateService {
    HF_TYPE_BODY(AppUpdateService)
public:
    static constexpr std::int32_t kDefaultPriorityThreshold = 3;
    static constexpr std::int64_t kStatusCheckMilliseconds = 5000;

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    platform::Connection AddOnAppUpdateInfo(std::function<void(const AppUpdateInfoHolder&)> handler) override;
    // Runs the update with the held answer, without waiting; nothing without one.
    void DoUpdate() override;

    const AppUpdateInfoHolder& Info() const { return info_; }
    std::int32_t PriorityThreshold() const { return priorityThreshold_; }
    bool UsedActionRequired() const { return usedActionRequired_; }

protected:
    bool IsNecessaryByDefault() const override { return true; }

private:
    platform::Task<void> RunUpdate(platform::AppUpdateInfo info);

    PlayerAnswerWait wait_;
    std::shared_ptr<platform::IAppUpdateManager> manager_;
    AppUpdateInfoHolder info_;
    std::int32_t priorityThreshold_ = kDefaultPriorityThreshold;
    bool usedActionRequired_ = false;
    bool updating_ = false;
    platform::Event<const AppUpdateInfoHolder&> onAppUpdateInfo_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(AppUpdateService, "Services.Device.AppUpdateService", HF_BASES(Service), .module = "Services")

} // namespace services
