#pragma once
// The text form of the desktop notification centre's state: its channels,
// pending and shown notifications and the last number it gave.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/NotificationValues.h"

namespace platform {

struct NotificationState {
    struct Entry {
        std::int32_t number = 0;
        std::string channelId;
        DeviceNotification notification;
    };
    std::vector<std::pair<std::string, NotificationChannelDescription>> channels;
    std::vector<Entry> pending;
    std::vector<Entry> shown;
    std::int32_t lastNumber = 0;
};

struct NotificationStateFile {
    static std::string Write(const NotificationState& state);
    // Throws FormatError naming what is wrong.
    static NotificationState Read(std::string_view text);
};

}  // namespace platform
