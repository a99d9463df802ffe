#pragma once
// Pays the first-purchase reward (reward 1000, source "FirstPurchaseReward")
// on the first successful store purchase of a save, of any product, while the
// balance switch allows it. The reward is paid once: the flag is written to
// the saved state right after the grant, so the save point the store
// purchase asks for next commits both together. Nothing is
// paid, and the flag stays unset, while the table lacks reward 1000 or no
// rewards controller is there (logged); a later purchase tries again.

#include <string>

#include "game/items/RewardRows.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "game/monetisation/firstpurchase/PurchaseRewardModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "services/billing/BillingService.h"
#include "services/controllers/SceneServiceController.h"

namespace game {

class PurchaseRewardController
    : public services::SceneServiceController<services::BillingService, PurchaseRewardModel> {
    HF_TYPE_BODY(PurchaseRewardController)
public:
    using Base = services::SceneServiceController<services::BillingService, PurchaseRewardModel>;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    // A successful store purchase of the product.
    void OnProductPurchased(const std::string& productId);
    // Refused because another first-purchase flow pays the reward.
    bool IsRefused() const { return hookup_.IsRefused(); }
    void UseRewards(RewardsController* rewards) { hookup_.UseRewards(rewards); }

    platform::Event<const RewardConfig&> OnRewardAdded{platform::EventErrorPolicy::LogAndContinue};

private:
    first_purchase::FirstPurchaseHookup hookup_;
};
HF_TYPE(PurchaseRewardController, "Scripts.Shop.PurchaseReward.PurchaseRewardController",
        HF_BASES(services::SceneServiceController<services::BillingService, PurchaseRewardModel>), .module = "Game")

} // namespace game
