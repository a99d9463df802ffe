#pragma once
// The daily count of energy refills by advert on the home screen, kept in
// PrefsStore: "ReclameCount" (refills in the window) and "ReclameOg" (the
// window's start, a date-time in its 64-bit binary form as decimal text). A
// window older than a day is over: the count starts again from 0.
//
// Only trusted time moves the window: without it (TimeService::HasTime false)
// nothing is reset or stored, so a zero date never becomes a window's start.

#include <cstdint>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

class EnergyAdvertWindow {
public:
    static constexpr const char* kCountKey = "ReclameCount";
    static constexpr const char* kStartKey = "ReclameOg";
    static constexpr std::int32_t kDailyLimit = 3;
    static constexpr double kWindowSeconds = 86400;

    // Reads the count and, with trusted time `now`, ends a window older than a
    // day (deleting both keys). Returns the seconds since the window's start
    // (0 without a start or without trusted time).
    static double Start(bool trusted, platform::DateTime now, std::int32_t& count);
    // Counts a watched advert: the count is saved, and the window starts now
    // when none has started (only with trusted time).
    static std::int32_t Record(bool trusted, platform::DateTime now);
    // The stored start; false when missing, zero or unreadable.
    static bool ReadStart(platform::DateTime& start);
};

}  // namespace game
