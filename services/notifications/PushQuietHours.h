#pragma once
// The night on the device's clock, from 23:00 to 10:00, when no local push
// goes out: a fire time inside it moves to the next 10:00. 23:00 and 10:00
// themselves are outside.

#include "platform/runtime/DateTime.h"

namespace services {

struct PushQuietHours {
    static constexpr int kStartHour = 23;
    static constexpr int kEndHour = 10;

    // Takes and answers UTC (an unspecified time counts as UTC).
    static platform::DateTime Adjust(platform::DateTime fireTimeUtc);
};

}  // namespace services
