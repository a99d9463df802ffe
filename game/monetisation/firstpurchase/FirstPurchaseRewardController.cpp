#include "game/monetisation/firstpurchase/FirstPurchaseRewardController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/runtime/Log.h"

namespace game {

void FirstPurchaseRewardController::Inject() {
    Base::Inject();
    if (framework::ControllersManager* controllers = GetControllersManager())
        UseRewards(controllers->Get<RewardsController>());
    refused_ = !first_purchase::Claim(*this, "FirstPurchaseRewardController");
}

void FirstPurchaseRewardController::UseRewards(RewardsController* rewards) { rewards_ = rewards; }

void FirstPurchaseRewardController::Subscribe() {
    services::BillingService* billing = GetService();
    if (refused_ || !billing || purchases_.Connected()) return;
    purchases_ = billing->OnPurchaseCompleted().Connect([this](const services::PurchaseCompletedRecord& purchase) {
        if (purchase.isValid) OnProductPurchased(purchase.inAppName);
    });
}

void FirstPurchaseRewardController::Unsubscribe() { purchases_.Disconnect(); }

void FirstPurchaseRewardController::OnDestroy() {
    purchases_.Disconnect();
    Base::OnDestroy();
}

void FirstPurchaseRewardController::OnProductPurchased(const std::string& productId) {
    FirstPurchaseRewardModel* model = GetModel();
    if (refused_ || !model || model->IsRewarded()) return;
    const RewardConfig* config = model->GetReward();
    auto* rewards = dynamic_cast<RewardsController*>(rewards_.Get());
    if (!config || !rewards) {
        platform::Log::Error(std::string(first_purchase::kTag) + " The purchase of " + productId +
                                 " earns the first-purchase reward, but " +
                                 (config ? "no rewards controller pays it" : "the reward table has no reward 1000") +
                                 ": it stays owed",
                             this);
        return;
    }
    const RewardConfig paid = *config;
    rewards->GrantReward(paid, first_purchase::kSource);
    model->MarkRewarded();
    platform::Log::Info(std::string(first_purchase::kTag) + " Reward 1000 paid for the first purchase, " + productId);
    OnRewardAdded.Invoke(paid);
}

} // namespace game
