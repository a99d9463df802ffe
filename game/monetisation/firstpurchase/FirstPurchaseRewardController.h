#pragma once
// The simple first-purchase flow: reward 1000 (source "FirstPurchaseReward")
// on the first successful store purchase of a save, of any product, with no
// balance switch and no views. The flag is written to the saved state at once
// after the grant (not left to a later save of every model), so the save
// point of the store purchase commits it with the granted items and a quit
// cannot pay it again. A table
// without reward 1000 pays nothing and leaves the flag unset (logged).

#include <string>

#include "game/items/RewardRows.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRewardModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "services/billing/BillingService.h"
#include "services/controllers/SceneServiceController.h"

namespace game {

class FirstPurchaseRewardController
    : public services::SceneServiceController<services::BillingService, FirstPurchaseRewardModel> {
    HF_TYPE_BODY(FirstPurchaseRewardController)
public:
    using Base = services::SceneServiceController<services::BillingService, FirstPurchaseRewardModel>;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    void OnProductPurchased(const std::string& productId);
    bool IsRefused() const { return hookup_.IsRefused(); }
    void UseRewards(RewardsController* rewards) { hookup_.UseRewards(rewards); }

    platform::Event<const RewardConfig&> OnRewardAdded{platform::EventErrorPolicy::LogAndContinue};

private:
    first_purchase::FirstPurchaseHookup hookup_;
};
HF_TYPE(FirstPurchaseRewardController, "Scripts.FirstPurchase.FirstPurchaseRewardController",
        HF_BASES(services::SceneServiceController<services::BillingService, FirstPurchaseRewardModel>),
        .module = "Game")

} // namespace game
