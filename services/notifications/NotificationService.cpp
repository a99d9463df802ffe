#include "services/notifications/NotificationService.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/AndroidNotificationsBehaviour.h"
#include "services/notifications/NotificationServiceSettings.h"

namespace services {

namespace {
constexpr std::string_view kTag = "[NotificationService]";
}

NotificationService::NotificationService() = default;
NotificationService::~NotificationService() = default;

void NotificationService::SetPlatform(std::unique_ptr<AbstractNotificationService> platform) {
    platform_ = std::move(platform);
}

void NotificationService::Inject(ServicesManager& servicesManager) {
    if (platform_) return;
    const NotificationServiceSettings* settings = nullptr;
    if (auto* collection = servicesManager.SettingsCollection())
        settings = collection->GetSettings<NotificationServiceSettings>();
    if (settings) platform_ = NotificationServiceSettings::MakePlatform(settings->Platform);
}

bool NotificationService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                  std::vector<SettingsError>& errors) {
    const auto* settings = serviceSettings.GetBehaviour<NotificationServiceSettings>();
    if (!settings) {
        errors.push_back({"Can't find NotificationServiceSettings"});
        return false;
    }
    if (!NotificationServiceSettings::MakePlatform(settings->Platform)) {
        errors.push_back({"NotificationServiceSettings: this build has no back end '" + settings->Platform + "'"});
        return false;
    }
    return true;
}

platform::Task<bool> NotificationService::Initialize() {
    if (!platform_) {
        platform::Log::Error(std::string(kTag) + " No notification back end");
        SetState(ServiceState::Failed);
        co_return false;
    }
    SetState(ServiceState::Initialization);
    auto alive = LivenessToken();
    try {
        co_await platform_->Initialize();
    } catch (const std::exception& e) {
        if (!alive->load()) co_return false;
        platform::Log::Error(std::string(kTag) + " The back end did not start: " + e.what());
        SetState(ServiceState::Failed);
        co_return false;
    }
    if (!alive->load()) co_return false;
    SetState(ServiceState::Success);
    co_return true;
}

AbstractNotificationService& NotificationService::RequirePlatform() const {
    if (!platform_) throw platform::InvalidOperationError(std::string(kTag) + " No notification back end");
    return *platform_;
}

bool NotificationService::HasChannel(const std::string& channelId) const {
    return RequirePlatform().HasChannel(channelId);
}

void NotificationService::Create(const std::string& channelId, const NotificationChannelParams& channel) {
    const auto importance = static_cast<std::int32_t>(channel.importance);
    if (importance < 0 || importance == 1 || importance > 4)
        throw platform::ArgumentError("Notification channel '" + channelId + "': importance " +
                                      std::to_string(importance) + " is not a level (0, 2, 3 or 4)");
    RequirePlatform().Create(channelId, channel);
}

void NotificationService::DeleteChannel(const std::string& channelId) { RequirePlatform().DeleteChannel(channelId); }

std::int32_t NotificationService::Schedule(const std::string& channelId, NotificationParams notification) {
    if (!platform_) return -1;
    return platform_->Schedule(channelId, std::move(notification));
}

std::int32_t NotificationService::ScheduleWithId(std::int32_t id, const std::string& channelId,
                                                 NotificationParams notification) {
    return RequirePlatform().ScheduleWithId(id, channelId, std::move(notification));
}

std::int32_t NotificationService::Reschedule(std::int32_t id, const std::string& channelId,
                                             NotificationParams notification) {
    return RequirePlatform().Reschedule(id, channelId, std::move(notification));
}

void NotificationService::Remove(std::int32_t id) { RequirePlatform().Remove(id); }
void NotificationService::Cancel(std::int32_t id) { RequirePlatform().Cancel(id); }
void NotificationService::CancelAll() { RequirePlatform().CancelAll(); }

platform::LocalNotificationCentre& NotificationService::Centre() {
    auto* device = dynamic_cast<AndroidNotificationsBehaviour*>(platform_.get());
    auto* centre = device ? dynamic_cast<platform::LocalNotificationCentre*>(&device->Centre()) : nullptr;
    if (!centre) throw platform::InvalidOperationError(std::string(kTag) + " The back end has no desktop centre");
    return *centre;
}

}  // namespace services
