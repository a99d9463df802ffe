#include "game/monetisation/firstpurchase/FirstPurchaseRewardController.h"

#include <optional>

#include "framework/controllers/ControllersManager.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "game/monetisation/rewards/RewardsController.h"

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
    // A copy: the grant may reload the table the model reads.
    const RewardConfig* config = model->GetReward();
    const std::optional<RewardConfig> paid = config ? std::optional<RewardConfig>(*config) : std::nullopt;
    if (!first_purchase::Pay(paid ? &*paid : nullptr, dynamic_cast<RewardsController*>(rewards_.Get()), productId, *this))
        return;
    model->MarkRewarded();
    OnRewardAdded.Invoke(*paid);
}

} // namespace game
