/*
 * Turns store purchases into a single reward grant: the hookup delivers product ids, the model
 * tells whether the reward is still due, and listeners hear of it last.
 */
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"

#include <optional>

namespace game {

void PurchaseRewardController::Inject() {
    Base::Inject();
    hookup_.Inject(*this, GetControllersManager(), "PurchaseRewardController");
}

void PurchaseRewardController::Subscribe() {
    hookup_.Subscribe(GetService(), [this](const std::string& productId) { OnProductPurchased(productId); });
}

void PurchaseRewardController::Unsubscribe() { hookup_.Unsubscribe(); }

void PurchaseRewardController::OnDestroy() {
    hookup_.Unsubscribe();
    Base::OnDestroy();
}

void PurchaseRewardController::OnProductPurchased(const std::string& productId) {
    PurchaseRewardModel* model = GetModel();
    if (IsRefused() || !model || model->IsRewarded() || !model->CanGiveFirstPurchaseReward()) return;
    const std::optional<RewardConfig> paid = hookup_.Grant(model->GetReward(), productId, *this);
    if (!paid) return;
    // Set before the event is raised, so a listener that reads IsRewarded() already gets true.
    model->MarkRewarded();
    OnRewardAdded.Invoke(*paid);
}

} // namespace game
