#pragma once
// One load of one ad unit through its format's loader, as one awaitable
// result: the unit's loaded callback (success with the ad info), its
// load-failed callback (failure with the SDK's message) or the token's
// cancellation, whichever comes first. Callbacks of other units are ignored. A
// token cancelled by the time the SDK's answer is handled ends the load
// cancelled, not loaded. Main thread only; the loader outlives the wrapper.
// A load still waiting when the wrapper goes is abandoned: its frame and the
// frames awaiting it are freed without running on.

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/ads/mediation/MediationAdsAdapters.h"
#include "services/core/Result.h"

namespace services {

class MediationAdsLoaderWrapper {
public:
    static constexpr float kBannerWidth = 250;

    explicit MediationAdsLoaderWrapper(IMediationAdsLoader& loader) : loader_(loader) {}
    ~MediationAdsLoaderWrapper();
    MediationAdsLoaderWrapper(const MediationAdsLoaderWrapper&) = delete;
    MediationAdsLoaderWrapper& operator=(const MediationAdsLoaderWrapper&) = delete;

    bool IsLoaded(const MediationUnitSettings& adUnit) { return loader_.IsLoaded(std::string(adUnit.Id())); }
    platform::Task<ValueResult<platform::MediationAdInfo>> Load(const MediationUnitSettings& adUnit,
                                                                platform::CancellationToken token);

private:
    struct Pending {
        platform::TaskCompletionSource<ValueResult<platform::MediationAdInfo>> source;
        platform::Connection loaded;
        platform::Connection failed;
        void Stop() {
            loaded.Disconnect();
            failed.Disconnect();
        }
    };

    IMediationAdsLoader& loader_;
    std::vector<std::weak_ptr<Pending>> pending_;
};

}  // namespace services
