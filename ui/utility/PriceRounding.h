#pragma once
// The rule that rounds discounted real-money prices for display and purchase:
// a positive price keeps its three leading digits and drops the rest
// (truncation, not rounding to nearest), and never keeps more than two
// decimals: 12345 -> 12300, 1999.9 -> 1990, 7.456 -> 7.45, 0.129 -> 0.12. A
// negative value is cut to two decimals towards zero. Zero cannot be rounded.
// The step 10^n is found through a double logarithm; the cut is exact decimal
// arithmetic.

#include <stdexcept>

#include "platform/runtime/Decimal.h"

namespace game::utility {

// "Cant round {0}" with {0} the value that failed to round.
class RoundException : public std::runtime_error {
public:
    explicit RoundException(const platform::Decimal& value);
    platform::Decimal RoundValue;
};

struct PriceRounding {
    // Throws RoundException for a value that cannot be rounded (zero, or one whose step overflows).
    static platform::Decimal RoundPrice(const platform::Decimal& value);
    // False with result 0 where RoundPrice throws.
    static bool TryRoundPrice(const platform::Decimal& value, platform::Decimal& result);
    // RoundPrice(price / discountDiv), divided exactly first. A divisor of zero (or a
    // division that overflows) throws RoundException for the price, like any price
    // that cannot be rounded, so callers need catch only that.
    static platform::Decimal DiscountPrice(const platform::Decimal& price, const platform::Decimal& discountDiv);
};

}  // namespace game::utility
