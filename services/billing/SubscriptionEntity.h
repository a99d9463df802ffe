#pragma once
// What the store says about a subscription. The empty record (every optional
// unset, every flag false) stands for "no subscription information".

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace services {

struct SubscriptionEntity {
    std::optional<platform::DateTime> cancelDate;
    std::optional<platform::DateTime> expireDate;
    std::optional<platform::TimeSpan> remainingTime;
    bool isAutoRenewing = false;
    bool isExpired = false;
    std::string freeTrialPeriodText;
    bool isIntroductoryPricePeriod = false;
    std::string introductoryPrice;
    platform::TimeSpan introductoryPricePeriod;
    std::int64_t introductoryPriceCycles = 0;
    std::optional<bool> isCancelled;
    bool isSubscribed = false;
    bool isFreeTrial = false;
    std::optional<platform::TimeSpan> freeTrialPeriod;
};

} // namespace services
