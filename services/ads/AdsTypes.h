#pragma once
// The records that travel with an ad request: its outcome, the timing told to
// listeners before a show, and the revenue of a paid impression.
//
// Every request or cancel ends as an AdRequestOutcome: the service layer's
// success flag and error text plus an AdRequestResult. Callers read Result
// whatever the flag says; only Finished earns a reward. The interval guard's
// refusal, for one, is a success carrying (Failed, TooOften).

#include <cstdint>
#include <string>

#include "services/core/Result.h"

namespace services {

enum class AdFormat : std::int32_t { Reward = 0, Interstitial = 1, Banner = 2, AppOpen = 3 };

enum class AdsResult : std::int32_t {
    Skipped = 0,  // shown, but not to the end or without a reward
    Failed = 1,
    Finished = 2,  // shown to the end; a rewarded ad's reward is earned
};

enum class AdsFailedReason : std::int32_t { Internal = 0, TooOften = 1, Controller = 2 };

struct AdRequestResult {
    std::string PlacementId;
    AdsResult Result = AdsResult::Skipped;
    // Only meaningful for Failed; the other results carry Internal.
    AdsFailedReason FailedReason = AdsFailedReason::Internal;

    AdRequestResult() = default;
    AdRequestResult(std::string placementId, AdsResult adsResult, AdsFailedReason adsFailedReason)
        : PlacementId(std::move(placementId)), Result(adsResult), FailedReason(adsFailedReason) {}

    bool operator==(const AdRequestResult&) const = default;
};

using AdRequestOutcome = ValueResult<AdRequestResult>;

// Told to OnRequest listeners just before the wait that precedes a show.
struct AdShowTiming {
    float timeToShow = 0;  // seconds until the ad shows
    float timeout = 0;     // the request's time-out in seconds as the behaviour set it; 0 when not given

    explicit AdShowTiming(float secondsToShow) : timeToShow(secondsToShow) {}
};

// One paid impression.
struct AdRevenueData {
    std::string AdPlatform;  // the mediation platform's name
    std::string NetworkName;  // the ad network that served the impression
    std::string Placement;  // may be empty
    AdFormat Format = AdFormat::Reward;
    std::string AdUnitId;
    std::string Extra;  // kept with the record; nothing reads it
    double Revenue = 0;
    std::string Currency;

    AdRevenueData() = default;
    // The network name goes into both the platform and the network name.
    AdRevenueData(std::string networkName, double revenue, std::string currency)
        : AdPlatform(networkName), NetworkName(std::move(networkName)), Revenue(revenue), Currency(std::move(currency)) {}
};

// The success and failure marks of the ad controllers' log lines.
struct LogMarks {
    static constexpr const char* Success = "[V]";
    static constexpr const char* Failure = "[X]";
};

} // namespace services
