#pragma once
// Shows the rewarded ad of a placement and pays the placement's reward when
// the ad finished; a skipped or failed ad pays nothing. Each request pays the
// placement it was made for, however the answers interleave.
//
// A finished ad pays by the placement's reward kind (Pay below), then
// publishes PlacementRewardUsedEvent, which starts the placement's cooldown;
// an unlisted kind pays nothing but is still followed by it.
//
// The placements are those of the placement tables (the PlacementModel of the
// placement ads controller): a type without a row has no placement.
//
// IsDisabledAd turns the ads off for good (the shop's ads-off reward reaches
// it through the rewards controller as IAdsDisabler): the ad controller then
// reports every ad as finished at once, so each placement pays without one.
// The flag is saved in PlacementRewardModel and restored at start; OnUpdated
// follows each change.

#include <functional>
#include <string_view>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/monetisation/placements/PlacementRewardModel.h"
#include "game/monetisation/rewards/RewardReceivers.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "services/ads/AdsTypes.h"

namespace game {

class AdDebugger;
class PlacementModel;

class PlacementRewardController : public framework::SceneController<PlacementRewardModel>, public IAdsDisabler {
    HF_TYPE_BODY(PlacementRewardController)
public:
    static constexpr const char* kSource = "PlacementReward";

    // The entity whose type is named so; null when the tables have none.
    const AdsPlacementEntity* FindPlacement(std::string_view typeName) const;
    // Asks the game's ad controller (AdDebugger::Instance unless set) for the
    // entity's ad; false (nothing asked, nothing paid) without one. `done`
    // hears every result, after the payment of a finished ad.
    bool ShowAd(const AdsPlacementEntity& entity, std::function<void(services::AdsResult)> done = {});
    void SetAdController(AdDebugger* ads) { ads_ = ads; }
    // The placement tables; by default those of the game's placement ads controller.
    void UsePlacements(PlacementModel* model);

    bool IsDisabledAd() const;
    void SetDisabledAd(bool disabled);
    void DisableAds() override { SetDisabledAd(true); }
    platform::Event<> OnUpdated{platform::EventErrorPolicy::LogAndContinue};

    void Initialize() override;

private:
    void Pay(const AdsPlacementEntity& entity);
    AdDebugger* Ads() const;
    PlacementModel* Model() const;

    platform::WeakRef<PlacementModel> model_;
    AdDebugger* ads_ = nullptr;
    // The flag while no saved model is bound (a bare controller in a tool or test).
    bool disabledAd_ = false;
};
HF_TYPE(PlacementRewardController, "Scripts.Ads.Placement.PlacementRewardController",
        HF_BASES(framework::SceneController<PlacementRewardModel>), .module = "Game")

} // namespace game
