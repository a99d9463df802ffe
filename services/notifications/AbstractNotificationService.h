#pragma once
// The contract of a notification back end, which the notification service
// forwards every call to. Every back end keeps these rules: Create with an
// unchanged channel does nothing and with changed parameters registers the
// channel again; Schedule on an unregistered channel throws "Channel not
// created"; Reschedule of a delivered notification schedules a new one and
// answers its number, otherwise it replaces the pending one under its number.

#include <cstdint>
#include <string>

#include "platform/runtime/Task.h"
#include "services/notifications/NotificationChannelConfig.h"

namespace services {

class AbstractNotificationService {
public:
    virtual ~AbstractNotificationService() = default;

    virtual platform::Task<void> Initialize() = 0;
    virtual bool HasChannel(const std::string& channelId) const = 0;
    virtual std::int32_t ScheduleWithId(std::int32_t id, const std::string& channelId, NotificationParams params) = 0;
    virtual std::int32_t Schedule(const std::string& channelId, NotificationParams params) = 0;
    virtual std::int32_t Reschedule(std::int32_t id, const std::string& channelId, NotificationParams params) = 0;
    virtual void Create(const std::string& channelId, const NotificationChannelParams& channel) = 0;
    virtual void DeleteChannel(const std::string& channelId) = 0;
    // Cancels a scheduled notification.
    virtual void Remove(std::int32_t id) = 0;
    // Dismisses a displayed notification.
    virtual void Cancel(std::int32_t id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace services
