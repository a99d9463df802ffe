#pragma once
// The game's way to local notifications: channels, and notifications
// scheduled, replaced, removed and dismissed on them. Every call goes to the
// back end the settings name (NotificationServiceSettings); the service keeps
// no list of its own. Not necessary: a game without it schedules nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device/LocalNotificationCentre.h"
#include "services/core/Service.h"
#include "services/notifications/AbstractNotificationService.h"

namespace services {

class NotificationService : public Service {
    HF_TYPE_BODY(NotificationService)
public:
    static constexpr const char* kBehaviourId = "NotificationService";

    NotificationService();
    ~NotificationService() override;

    // Takes the back end of the settings, unless one was set.
    void Inject(ServicesManager& servicesManager) override;
    // Failed without a back end or when its start throws (logged); else Success.
    platform::Task<bool> Initialize() override;

    bool HasChannel(const std::string& channelId) const;
    // Throws ArgumentError for an importance that is no level (1).
    void Create(const std::string& channelId, const NotificationChannelParams& channel);
    void DeleteChannel(const std::string& channelId);
    // -1 without a back end.
    std::int32_t Schedule(const std::string& channelId, NotificationParams notification);
    std::int32_t ScheduleWithId(std::int32_t id, const std::string& channelId, NotificationParams notification);
    std::int32_t Reschedule(std::int32_t id, const std::string& channelId, NotificationParams notification);
    void Remove(std::int32_t id);
    void Cancel(std::int32_t id);
    void CancelAll();

    AbstractNotificationService* Platform() const { return platform_.get(); }
    void SetPlatform(std::unique_ptr<AbstractNotificationService> platform);
    // The desktop centre behind the device back end; throws InvalidOperationError
    // with another back end.
    platform::LocalNotificationCentre& Centre();

protected:
    bool IsNecessaryByDefault() const override { return false; }
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    AbstractNotificationService& RequirePlatform() const;

    std::unique_ptr<AbstractNotificationService> platform_;
};

HF_TYPE(NotificationService, "Services.Notifications.NotificationService", HF_BASES(Service), .module = "Services")

}  // namespace services
