#pragma once
// A channel's vibration pattern in milliseconds. Two patterns are the same
// only with the same length and the same values (an unset and an empty one
// alike): a channel whose pattern grew must be registered again, or the longer
// pattern would never reach the device.

#include <cstdint>
#include <string>
#include <vector>

namespace services {

struct NotificationVibration {
    std::vector<std::int32_t> Pattern;

    bool IsSet() const { return !Pattern.empty(); }
    explicit operator bool() const { return IsSet(); }
    // "0,100,100,100"; empty when unset.
    std::string ToString() const;

    static bool AreEqual(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) { return a == b; }
    static bool AreEqual(const NotificationVibration& a, const NotificationVibration& b) {
        return AreEqual(a.Pattern, b.Pattern);
    }
};

}  // namespace services
