#pragma once
// Rounds a price down to three significant digits, never finer than 0.01:
// v - (v mod 10^max(-2, floor(log10 v) - 2)). 3.98 stays 3.98, 12.345 gives
// 12.3, 1234.5 gives 1230. A value that has no logarithm (zero, negative)
// cannot be rounded: PriceRoundingError "Cant round {0}".

#include <stdexcept>

#include "platform/runtime/Decimal.h"

namespace game {

class PriceRoundingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PriceRounding {
    static platform::Decimal Round(const platform::Decimal& value);
};

} // namespace game
