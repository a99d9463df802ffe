#include "game/monetisation/firstpurchase/FirstPurchaseRewardController.h"

#include <optional>

namespace game {

void FirstPurchaseRewardController::Inject() {
    Base::Inject();
    hookup_.Inject(*this, GetControllersManager(), "FirstPurchaseRewardController");
}

void FirstPurchaseRewardController::Subscribe() {
    hookup_.Subscribe(GetService(), [this](const std::string& productId) { OnProductPurchased(productId); });
}

void FirstPurchaseRewardController::Unsubscribe() { hookup_.Unsubscribe(); }

void FirstPurchaseRewardController::OnDestroy() {
    hookup_.Unsubscribe();
    Base::OnDestroy();
}

void FirstPurchaseRewardController::OnProductPurchased(const std::string& productId) {
    FirstPurchaseRewardModel* model = GetModel();
    if (IsRefused() || !model || model->IsRewarded()) return;
    const std::optional<RewardConfig> paid = hookup_.Grant(model->GetReward(), productId, *this);
    if (!paid) return;
    model->MarkRewarded();
    OnRewardAdded.Invoke(*paid);
}

} // namespace game
