/*
 * Cuts a price down to a whole multiple of a power of ten chosen from its size.
 */
#include "game/monetisation/shop/PriceRounding.h"

#include <cmath>

#include "platform/runtime/Format.h"

namespace game {

platform::Decimal PriceRounding::Round(const platform::Decimal& value) {
    if (value.IsNegative() || value.IsZero())
        throw PriceRoundingError(platform::Format("Cant round {0}", value.ToString()));
    // For 1234.5 the magnitude is 3 and the exponent 1, so the step is 10 and 123 whole steps give
    // 1230. Below 10 the exponent stays at -2, so 0.005 holds no whole step and becomes 0.
    const int magnitude = static_cast<int>(std::floor(std::log10(value.ToDouble())));
    const int exponent = std::max(-2, magnitude - 2);
    // The step is exact in decimal: 10^exponent as coefficient and scale.
    platform::Decimal step = exponent < 0 ? platform::Decimal::FromParts(1, -exponent) : platform::Decimal(1);
    for (int i = 0; i < exponent; ++i) step *= platform::Decimal(10);
    const platform::Decimal steps = platform::Decimal::Truncate(value / step);
    return steps * step;
}

} // namespace game
