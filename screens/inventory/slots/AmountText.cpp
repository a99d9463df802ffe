/*
 * Strips one leading minus, gathers the digits in 64 bits, then applies the sign and clamps to
 * int32.
 */
#include "screens/inventory/slots/AmountText.h"

#include <limits>

namespace game::inventory {

std::optional<std::int32_t> ParseAmount(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // This is 2147483648, the magnitude of the int32 minimum, so "-2147483648" still parses
    // exactly. A value at this limit can take one more digit and reach at most 21474836489, far
    // inside 64 bits.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Past the range only the sign matters; stop growing before the 64-bit value could overflow.
        if (value <= kLimit) value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace game::inventory
