#pragma once
// A channel with the defaults of a general-purpose channel, made from its
// name: shown on the lock screen, high importance, a badge, no lights, a
// short double vibration.

#include <cstdint>
#include <string>

#include "platform/device/NotificationValues.h"

namespace services {

using NotificationParams = platform::DeviceNotification;
using NotificationChannelParams = platform::NotificationChannelDescription;

struct NotificationChannelConfig {
    explicit NotificationChannelConfig(std::string name) : Name(std::move(name)) {}

    std::string Name;
    bool CanBypassDnd = false;
    std::string Description = "For general notifications";
    bool LightsEnabled = false;
    std::int32_t LightOnMilliseconds = 0;
    std::int32_t LightOffMilliseconds = 0;
    std::string Sound;
    platform::NotificationImportance Importance = platform::NotificationImportance::High;
    platform::NotificationLockScreenVisibility LockScreenVisibility = platform::NotificationLockScreenVisibility::Public;
    bool CanShowBadge = true;

    // White lights, vibration 0, 100, 100, 100.
    NotificationChannelParams ToParams() const;
};

}  // namespace services
