#pragma once
// The requester of one mediation ad: loads the unit through its slot's loader
// wrapper, shows it through its format's show handler (listening for the ad's
// end before the show starts) and gives the end's result as its reward. Each
// step pauses 100 ms of the ads clock before it answers. Cancel is not
// supported. Main thread only; the wrapper, handler and clock live as long as
// the provider that made the requester (its alive flag).

#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdsClock.h"
#include "services/ads/controller/AdsRequester.h"
#include "services/ads/mediation/MediationAdsLoaderWrapper.h"
#include "services/ads/mediation/MediationAdsShowHandler.h"

namespace services {

class MediationAdsOrdinaryRequester : public IAdsRequester<MediationShowResult> {
public:
    static constexpr std::string_view kTag = "[Mediation]Ads[Ordinary]";
    static constexpr double kPauseSeconds = 0.1;

    MediationAdsOrdinaryRequester(const MediationUnitSettings& unitSettings, MediationAdsLoaderWrapper& loader,
                                  MediationAdsShowHandler& showHandler, AdsClock& clock, std::shared_ptr<bool> providerAlive)
        : unit_(unitSettings), loader_(loader), show_(showHandler), clock_(clock), alive_(std::move(providerAlive)) {}

    const MediationAdsLoaderWrapper& LoaderWrapper() const { return loader_; }

    platform::Task<ValueResult<bool>> Load(platform::CancellationToken token) override;
    platform::Task<ValueResult<MediationShowResult>> Show() override;
    platform::Task<ValueResult<MediationShowResult>> Reward() override;
    platform::Task<ValueResult<MediationShowResult>> Cancel() override;

private:
    const MediationUnitSettings& unit_;
    MediationAdsLoaderWrapper& loader_;
    MediationAdsShowHandler& show_;
    AdsClock& clock_;
    std::shared_ptr<bool> alive_;
    std::optional<platform::Task<ValueResult<MediationShowResult>>> pendingReward_;
};

}  // namespace services
