/*
 * Plain values without behaviour: a channel's description, one notification and the enums they
 * use. NotificationStateFile.cpp writes the enums as their numbers and the fields under fixed
 * keys, so a change here usually needs a matching change in its writing and reading helpers.
 */
#pragma once
// The values that cross the device's notification system: a channel's
// description and one notification.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace platform {

// The numbers skip 1, so they must stay explicit. Counted automatically, High would become 3 and a
// stored 3 would no longer read back as Default.
enum class NotificationImportance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };
// Secret is negative, so the underlying type has to stay signed.
enum class NotificationLockScreenVisibility : std::int32_t { Secret = -1, Private = 0, Public = 1 };
enum class NotificationStyle : std::int32_t { None = 0, BigTextStyle = 2 };
enum class NotificationGroupAlert : std::int32_t { GroupAlertAll = 0, GroupAlertSummary = 1, GroupAlertChildren = 2 };

struct NotificationChannelDescription {
    std::string name;
    std::string description;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool lightEnabled = false;
    std::int32_t lightOnMilliseconds = 0;
    std::int32_t lightOffMilliseconds = 0;
    Color lightColor;
    std::vector<std::int32_t> vibrationPattern;
    NotificationImportance importance = NotificationImportance::Default;
    NotificationLockScreenVisibility lockScreenVisibility = NotificationLockScreenVisibility::Private;
    std::string sound;
};

struct DeviceNotification {
    std::optional<Color> color;
    std::string title;
    std::string text;
    // The notification is due once this time is not after the time passed to Deliver.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    NotificationStyle style = NotificationStyle::None;
    std::string smallIcon;
    std::string largeIcon;
    std::string group;
    bool groupSummary = false;
    NotificationGroupAlert groupAlertBehaviour = NotificationGroupAlert::GroupAlertAll;
    std::string sortKey;
    bool shouldAutoCancel = false;
    bool showInForeground = false;
    bool usesStopwatch = false;
    // Not the number the centre gives out to identify a notification; that one is kept in the
    // state's Entry.
    std::int32_t number = 0;
    bool showTimestamp = false;
    std::optional<DateTime> customTimestamp;
};

}  // namespace platform
