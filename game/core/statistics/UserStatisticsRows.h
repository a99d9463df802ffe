#pragma once
// The balance rows of the user statistics: what one unit of an item is worth
// (also read by the rewards) and the exchange rates of the store currencies.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The value of one unit of an item.
struct ItemValueBalance {
    std::int32_t Id = 0;
    std::int32_t Value = 0;
};
HF_RECORD(ItemValueBalance, Id, Value)
HF_TYPE(ItemValueBalance, "game.ItemValueBalance", HF_NO_BASES)

// Units of a currency (an ISO code) per unit of the accounting currency:
// a price divided by Rate is what the player paid.
struct CurrencyRates {
    std::int32_t Id = 0;
    std::string Currency;
    float Rate = 1.0f;
};
HF_RECORD(CurrencyRates, Id, Currency, Rate)
HF_TYPE(CurrencyRates, "Survival.Statistics.CurrencyRates", HF_NO_BASES, .module = "Game")

} // namespace game
