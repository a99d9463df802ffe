#pragma once
// Pays lots with a rewarded ad. One lot at a time is pending: Purchase makes
// the lot pending and asks the placement reward controller to show the ad of
// the option's placement; while one is pending a second Purchase is ignored.
// The pending lot is paid (its reward, with the first option's Amount; no
// gift), raised as LotPurchased and recorded when its own placement reports
// the shop-lot reward, and dropped when its own placement's ad ends without
// finishing. Other placements' rewards and failures leave it alone.

#include <cstdint>
#include <optional>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/monetisation/shop/IPurchaseBehaviour.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LotEntity;
class PlacementRewardController;

class AdsPurchaseBehaviour : public framework::SceneController<PurchaseLotsModel>, public IPurchaseBehaviour {
    HF_TYPE_BODY(AdsPurchaseBehaviour)
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Ads; }
    // InvalidOperationError "Can't find ads placement entity " + the placement
    // name when no placement has that type; the lot is not pending then.
    void Purchase(LotEntity& lot, const InternalPurchaseOption& option) override;
    void Attach(PurchaseController* controller) override { controller_ = controller; }
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void SetPlacements(PlacementRewardController* placements) { placements_ = placements; }
    std::optional<std::int32_t> PendingLot() const;

    platform::Event<LotEntity&> LotPurchased{platform::EventErrorPolicy::LogAndContinue};

private:
    void OnShopReward(const SuccessShopRewardEvent& event);
    void OnAdsCallback(const AdsCallback& event);

    struct Pending {
        std::int32_t lotId = 0;
        AdsPlacementEntity placement;
    };

    platform::WeakRef<PurchaseController> controller_;
    PlacementRewardController* placements_ = nullptr;
    std::optional<Pending> pending_;
};
HF_TYPE(AdsPurchaseBehaviour, "Scripts.Shop.Purchase.AdsPurchaseBehaviour",
        HF_BASES(framework::SceneController<PurchaseLotsModel>), .module = "Game")

} // namespace game
