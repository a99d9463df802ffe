#pragma once
// The device's local-notification system as the notification back end sees
// it: channels by id, notifications sent on them under 32-bit numbers, their
// status, the permission to post, and removal of scheduled and displayed ones.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/NotificationValues.h"

namespace platform {

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;

    virtual bool HasPostPermission() const = 0;
    // Asks the player; the answer is not awaited.
    virtual void RequestPostPermission() = 0;

    // The channels the device holds for the game, in registration order.
    virtual std::vector<std::pair<std::string, NotificationChannelDescription>> Channels() const = 0;
    virtual void RegisterChannel(const std::string& id, const NotificationChannelDescription& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    // A new number for the notification.
    virtual std::int32_t Send(const std::string& channelId, DeviceNotification notification) = 0;
    // Replaces a pending notification of that number, or schedules it under it.
    virtual void SendWithId(std::int32_t number, const std::string& channelId, DeviceNotification notification) = 0;
    virtual NotificationStatus Status(std::int32_t number) const = 0;

    virtual void CancelScheduled(std::int32_t number) = 0;
    virtual void CancelDisplayed(std::int32_t number) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAll() = 0;

    // Shows what is due at `now`; answers how many.
    virtual int Deliver(DateTime now) = 0;
};

}  // namespace platform
