#pragma once
// Turns the display callbacks of one format into two awaitable results for a
// unit: Show (the ad was displayed, or failed to display with the SDK's
// message) and Reward (the ad ended: hidden, failed to display, or a reward
// arrived, with whether it was clicked). Rewards: an amount of 1 or less
// becomes 1, an empty label the always-rewarded label; a format that is always
// rewarded turns a missing or invalid reward into (always-rewarded label, 1).
// The first finishing callback stops the listening. Callbacks of other units
// are ignored.
//
// A banner sends none of these callbacks: its show is over when the SDK's show
// call returns, and its end comes at once (always rewarded). Main thread only.

#include "platform/runtime/Task.h"
#include "services/ads/mediation/MediationAdsAdapters.h"
#include "services/ads/mediation/MediationShowResult.h"
#include "services/core/Result.h"

namespace services {

class MediationAdsShowHandler {
public:
    explicit MediationAdsShowHandler(IMediationAdsShow& show) : show_(show) {}

    platform::Task<ValueResult<MediationShowResult>> Show(const MediationUnitSettings& adsUnit);
    platform::Task<ValueResult<MediationShowResult>> Reward(const MediationUnitSettings& adsUnit);

private:
    IMediationAdsShow& show_;
};

}  // namespace services
