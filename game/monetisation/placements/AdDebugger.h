#pragma once
// The game's one entry for showing ads, over the ads service. It shows the ad
// of a placement id and reports the outcome twice: AdsWatch on the bus as a
// show starts, then AdsCallback with the result (its name, whether it
// finished, IsDisabled and the source, "" when blank), and then the caller's
// callback. While IsDisabled is set every show counts as finished without a
// request. A request that throws (now or when awaited) is logged and reported
// as Failed, so no caller is left waiting. Each show is logged with its result.
//
// After every entry into a location from the world map (PlayerEnterLocationEvent)
// it draws from the game's random source and shows the "interstitial"
// placement when the draw is above 0.8, about one entry in five.
//
// One per process: the first copy to wake becomes Instance, moves its object
// to the scene root and keeps it across scene loads; a later copy destroys its
// own object. The request goes to the running AdvertisementManager (a failed
// ad when there is none) unless a test sets its own requester. An answer that
// arrives after the controller is gone reaches no one.

#include <functional>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ads/AdsTypes.h"

namespace game {

struct PlayerEnterLocationEvent;

class AdDebugger : public framework::ModellessSceneController {
    HF_TYPE_BODY(AdDebugger)
public:
    static constexpr const char* kTag = "[AdDebugger] ";
    static constexpr const char* kInterstitialPlacement = "interstitial";
    static constexpr float kInterstitialChance = 0.8f;

    using ResultCallback = std::function<void(services::AdsResult)>;
    using Requester = std::function<void(const std::string& placementId, ResultCallback done)>;

    static AdDebugger* Instance();
    static const char* ResultName(services::AdsResult result);

    // Set by whoever turns ads off (the placement rewards from their saved flag).
    bool IsDisabled = false;

    void ShowPlacementAd(const std::string& placementId, ResultCallback callback, const std::string& source);
    // Asks the ads service to open its debugger; nothing without a running one.
    void ShowAdvertisementDebugger();
    void SetRequester(Requester requester) { requester_ = std::move(requester); }

    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    void OnLocationEntered(const PlayerEnterLocationEvent& event);

protected:
    void OnCreated() override;

private:
    void Request(const std::string& placementId, const ResultCallback& done);
    void Report(const std::string& placementId, services::AdsResult result, const ResultCallback& callback,
                const std::string& source);

    Requester requester_;
};
HF_TYPE(AdDebugger, "Scripts.Ads.AdDebugger", HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
