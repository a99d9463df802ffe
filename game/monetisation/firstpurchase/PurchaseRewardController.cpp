#include "game/monetisation/firstpurchase/PurchaseRewardController.h"

#include <optional>

#include "framework/controllers/ControllersManager.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "game/monetisation/rewards/RewardsController.h"

namespace game {

void PurchaseRewardController::Inject() {
    Base::Inject();
    if (framework::ControllersManager* controllers = GetControllersManager())
        UseRewards(controllers->Get<RewardsController>());
    refused_ = !first_purchase::Claim(*this, "PurchaseRewardController");
}

void PurchaseRewardController::UseRewards(RewardsController* rewards) { rewards_ = rewards; }

void PurchaseRewardController::Subscribe() {
    services::BillingService* billing = GetService();
    if (refused_ || !billing || purchases_.Connected()) return;
    purchases_ = billing->OnPurchaseCompleted().Connect([this](const services::PurchaseCompletedRecord& purchase) {
        if (purchase.isValid) OnProductPurchased(purchase.inAppName);
    });
}

void PurchaseRewardController::Unsubscribe() { purchases_.Disconnect(); }

void PurchaseRewardController::OnDestroy() {
    purchases_.Disconnect();
    Base::OnDestroy();
}

void PurchaseRewardController::OnProductPurchased(const std::string& productId) {
    PurchaseRewardModel* model = GetModel();
    if (refused_ || !model || model->IsRewarded() || !model->CanGiveFirstPurchaseReward()) return;
    // A copy: the grant may reload the table the model reads.
    const RewardConfig* config = model->GetReward();
    const std::optional<RewardConfig> paid = config ? std::optional<RewardConfig>(*config) : std::nullopt;
    if (!first_purchase::Pay(paid ? &*paid : nullptr, dynamic_cast<RewardsController*>(rewards_.Get()), productId, *this))
        return;
    model->MarkRewarded();
    OnRewardAdded.Invoke(*paid);
}

} // namespace game
