/*
 * Both public rounding calls rest on one helper that reports failure by its return value; one
 * turns that into an exception, the other into false and a zero. Discounting divides first and
 * rounds the quotient. A failed division therefore reports the price, while a quotient that cannot
 * be rounded is reported as the quotient itself.
 */
#include "ui/utility/PriceRounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>

#include "platform/runtime/Format.h"

namespace game::utility {

namespace {

// The largest decimal is just under 7.93e28; a step at or above it cannot be made.
constexpr double kLargestStep = 7.9e28;

// Writes the result only on success, and turns an exception from the decimal arithmetic into
// false.
bool TryRound(const platform::Decimal& value, platform::Decimal& result) {
    const double logarithm = std::log10(value.ToDouble());
    std::int32_t exponent = 0;
    if (std::isnan(logarithm)) {
        exponent = 0;  // negative values: the step is 0.01
    } else if (std::isinf(logarithm)) {
        // The logarithm of zero is minus infinity; INT32_MIN less 2 wraps to 2147483646, and the
        // infinite power is refused below.
        exponent = logarithm < 0 ? INT32_MIN : INT32_MAX;
    } else {
        exponent = static_cast<std::int32_t>(std::floor(logarithm));
    }
    // 32-bit arithmetic: for zero the subtraction wraps to a huge exponent whose step cannot be made.
    const auto lowered = static_cast<std::int32_t>(static_cast<std::int64_t>(exponent) - 2);
    // For 12345 the exponent 4 gives n = 2, step 100 and remainder 45, hence 12300. For 0.129 the
    // exponent -1 would give -3; the limit of -2 keeps the step at 0.01.
    const std::int32_t n = std::max<std::int32_t>(-2, lowered);
    const double step = std::pow(10.0, n);
    if (!std::isfinite(step) || step >= kLargestStep) return false;
    try {
        const platform::Decimal decimalStep = platform::Decimal::FromDouble(step);
        if (decimalStep.IsZero()) return false;
        const platform::Decimal remainder = value - platform::Decimal::Truncate(value / decimalStep) * decimalStep;
        result = value - remainder;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

RoundException::RoundException(const platform::Decimal& value)
    : std::runtime_error(platform::Format("Cant round {0}", value.ToString())), RoundValue(value) {}

platform::Decimal PriceRounding::RoundPrice(const platform::Decimal& value) {
    platform::Decimal result;
    if (!TryRound(value, result)) throw RoundException(value);
    return result;
}

bool PriceRounding::TryRoundPrice(const platform::Decimal& value, platform::Decimal& result) {
    if (TryRound(value, result)) return true;
    result = platform::Decimal();
    return false;
}

platform::Decimal PriceRounding::DiscountPrice(const platform::Decimal& price, const platform::Decimal& discountDiv) {
    if (discountDiv.IsZero()) throw RoundException(price);
    platform::Decimal divided;
    try {
        divided = price / discountDiv;
    } catch (const std::exception&) {
        throw RoundException(price);
    }
    return RoundPrice(divided);
}

}  // namespace game::utility
