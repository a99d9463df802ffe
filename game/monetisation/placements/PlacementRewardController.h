#pragma once
// Shows the rewarded ad of a placement and pays the placement's reward when
// the ad finished; a skipped or failed ad pays nothing. Each request pays the
// placement it was made for, however the answers interleave.
//
// A finished ad pays by the placement's reward kind: coins add Value gold
// ("PlacementReward"), the experience boost extends it by Value seconds, hunger
// and water rise by Value, a shop lot publishes SuccessShopRewardEvent(Value),
// energy BuyEnergyEvent(Value), the craft speed-up SpeedUpEvent; the kinds of
// the crafting windows and the daily reward pay nothing yet. Then it publishes
// PlacementRewardUsedEvent, which starts the placement's cooldown.
//
// The placements come from the placement tables (a PlacementModel handed over
// by the placement ads controller); a type the tables lack keeps its stand-in:
// ShopLotReserved_n shows "RewardShopLot" and pays lot n, CraftSpeedUp shows
// "RewardCraftSpeedUp", GlobalMapBuyEnergy shows "RewardEnergy" for 20.
//
// IsDisabledAd turns the ads off: the ad controller then reports every ad as
// finished at once, so each placement pays without one; OnUpdated follows each
// change.

#include <functional>
#include <string_view>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ads/AdsTypes.h"

namespace game {

class AdDebugger;
class PlacementModel;

class PlacementRewardController : public framework::ModellessSceneController {
    HF_TYPE_BODY(PlacementRewardController)
public:
    PlacementRewardController();

    const std::vector<AdsPlacementEntity>& Placements() const { return placements_; }
    // The entity whose type is named so; null when there is none.
    const AdsPlacementEntity* FindPlacement(std::string_view typeName) const;
    // Asks the game's ad controller (AdDebugger::Instance unless set) for the
    // entity's ad; false (nothing asked, nothing paid) without one. `done`
    // hears every result, after the payment of a finished ad.
    bool ShowAd(const AdsPlacementEntity& entity, std::function<void(services::AdsResult)> done = {});
    void SetAdController(AdDebugger* ads) { ads_ = ads; }
    // The placements of the tables, which take the place of the stand-ins of their types.
    void UsePlacements(PlacementModel* model);

    bool IsDisabledAd() const { return disabledAd_; }
    void SetDisabledAd(bool disabled);
    void DisableAds() { SetDisabledAd(true); }
    platform::Event<> OnUpdated{platform::EventErrorPolicy::LogAndContinue};

private:
    void Pay(const AdsPlacementEntity& entity);
    AdDebugger* Ads() const;

    std::vector<AdsPlacementEntity> placements_;
    platform::WeakRef<PlacementModel> model_;
    AdDebugger* ads_ = nullptr;
    bool disabledAd_ = false;
};
HF_TYPE(PlacementRewardController, "Scripts.Ads.Placement.PlacementRewardController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
