#pragma once
// The requester provider of the mediation ads: one requester per request, each
// in a load slot of its format. A slot is free or serves one requester;
// CreateRequester takes the first free slot of the format (or makes one, with
// a loader wrapper of its own), ReleaseRequester frees it. Loaders and show
// handlers are one per format and shared by its slots. Dispose forgets the
// slots of every format, so later requesters get fresh ones.
//
// Ads are never shown twice and requesters are not kept after release. The
// SDK and the clock must outlive the provider. Main thread only.

#include <array>
#include <memory>
#include <vector>

#include "platform/device/MediationSdk.h"
#include "services/ads/AdsClock.h"
#include "services/ads/controller/AdsRequester.h"
#include "services/ads/mediation/MediationAdsOrdinaryRequester.h"

namespace services {

using MediationUnitRef = const MediationUnitSettings*;

class MediationAdsOrdinaryProvider : public IAdsRequesterProvider<MediationUnitRef, MediationShowResult> {
public:
    MediationAdsOrdinaryProvider(platform::IMediationSdk& sdk, AdsClock& clock);
    ~MediationAdsOrdinaryProvider() override;
    MediationAdsOrdinaryProvider(const MediationAdsOrdinaryProvider&) = delete;
    MediationAdsOrdinaryProvider& operator=(const MediationAdsOrdinaryProvider&) = delete;

    bool CanShowMultiple() const override { return false; }
    bool CanCancelAfterShow() const override { return false; }
    // Throws ArgumentError for a unit of no known format.
    Requester CreateRequester(const MediationUnitRef& request) override;
    void ReleaseRequester(const Requester& requester) override;
    void Dispose();

    std::size_t SlotCount(MediationAdFormat format) const { return Of(format).slots.size(); }

private:
    struct Slot {
        const IAdsRequester<MediationShowResult>* serving = nullptr;
        std::unique_ptr<MediationAdsLoaderWrapper> loader;
    };
    struct Format {
        std::unique_ptr<MediationSdkLoader> loader;
        std::unique_ptr<MediationSdkShow> show;
        std::unique_ptr<MediationAdsShowHandler> showHandler;
        std::vector<Slot*> slots;
    };
    Format& Of(MediationAdFormat format) { return formats_[static_cast<std::size_t>(format) - 1]; }
    const Format& Of(MediationAdFormat format) const { return formats_[static_cast<std::size_t>(format) - 1]; }

    AdsClock& clock_;
    std::array<Format, 4> formats_;  // by MediationAdFormat, 1 to 4
    std::vector<std::unique_ptr<Slot>> allSlots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
