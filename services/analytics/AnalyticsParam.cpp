/*
 * Turns parameter values and currency change kinds into text, by visiting the alternative a
 * variant holds or switching over the enumerator.
 */
#include "services/analytics/AnalyticsParam.h"

#include "platform/runtime/Text.h"

namespace services {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    // One exact overload for each alternative of AnalyticsValue. Without the bool one, a flag
    // would convert to a number instead of giving "True" or "False"; a type added to the variant
    // needs its overload here.
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int32_t whole) const { return std::to_string(whole); }
        std::string operator()(std::int64_t whole) const { return std::to_string(whole); }
        std::string operator()(float real) const { return platform::FloatToRoundTrip(real); }
        std::string operator()(double real) const { return platform::DoubleToRoundTrip(real); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

std::string_view CurrencyChangeTypeName(CurrencyChangeType changeType) {
    switch (changeType) {
        case CurrencyChangeType::None: return "None";
        case CurrencyChangeType::Earned: return "Earned";
        case CurrencyChangeType::Bought: return "Bought";
        case CurrencyChangeType::Spent: return "Spent";
    }
    // Reached only by a number outside the four enumerators, for example a cast 7.
    return "None";
}

}  // namespace services
