#pragma once
// One row of the come-back notifications table: after the game loses focus,
// the notification definition ID (a NotificationConfig row) is scheduled
// Delay later. A model keeps only the rows of its own NotificationType.
// Delay is a time-span text ("08:00:00", "3.00:00:00").

#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A notification row that belongs to one kind of notification.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual const std::string& GetNotificationType() const = 0;
};

struct QuitNotificationConfig : IConfig {
    std::string NotificationType;
    std::string Delay;
    std::string ID;

    const std::string& GetNotificationType() const override { return NotificationType; }
};
HF_RECORD(QuitNotificationConfig, NotificationType, Delay, ID)
HF_TYPE(QuitNotificationConfig, "Scripts.Notifications.QuitNotificationConfig", HF_NO_BASES, .module = "Game")

}  // namespace game
