#pragma once
// The game's controller of placement ads over the ads service: it shows the ad
// of a placement id and reports the outcome twice, as an AdsCallback on the bus
// and to the caller's callback. While IsDisabled is set every ad counts as
// finished without being shown. It publishes AdsWatch as an ad starts.
//
// The request goes to the running AdvertisementManager (a failed ad when there
// is none) unless a test sets its own requester. An answer that arrives after
// the controller is gone reaches no one. Instance is the live controller.

#include <functional>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ads/AdsTypes.h"

namespace game {

class AdDebugger : public framework::ModellessSceneController {
    HF_TYPE_BODY(AdDebugger)
public:
    using ResultCallback = std::function<void(services::AdsResult)>;
    using Requester = std::function<void(const std::string& placementId, ResultCallback done)>;

    static AdDebugger* Instance();
    static const char* ResultName(services::AdsResult result);

    bool IsDisabled = false;

    void ShowPlacementAd(const std::string& placementId, ResultCallback callback, const std::string& source);
    void SetRequester(Requester requester) { requester_ = std::move(requester); }

    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    void Report(const std::string& placementId, services::AdsResult result, const ResultCallback& callback,
                const std::string& source);

    Requester requester_;
};
HF_TYPE(AdDebugger, "Scripts.Ads.AdDebugger", HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
