/*
 * Converts product kinds to names and back; parsing compares against ToString, so both directions
 * share one spelling.
 */
#include "services/billing/InAppEntity.h"

namespace services {

std::string_view ToString(InAppType type) {
    switch (type) {
    case InAppType::Consumable: return "Consumable";
    case InAppType::NonConsumable: return "NonConsumable";
    case InAppType::Subscription: return "Subscription";
    }
    return "Unknown";
}

bool TryParseInAppType(std::string_view text, InAppType& type) {
    // A new kind must be listed here too, or its name will not parse. On failure `type` keeps its
    // value.
    for (InAppType candidate : {InAppType::Consumable, InAppType::NonConsumable, InAppType::Subscription}) {
        if (ToString(candidate) == text) {
            type = candidate;
            return true;
        }
    }
    return false;
}

} // namespace services
