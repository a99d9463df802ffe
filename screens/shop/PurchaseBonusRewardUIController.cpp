#include "screens/shop/PurchaseBonusRewardUIController.h"

#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/PurchaseRewardUIView.h"

namespace game::shop {

void PurchaseBonusRewardUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PurchaseRewardController>(*this);
}

// The payment can come while the HUD is hidden (a purchase from the shop
// window), so it is heard from initialisation on, not only while shown.
void PurchaseBonusRewardUIController::Initialize() {
    framework::UIPanel::Initialize();
    if (!popup_) popup_ = GetGameObject().GetComponentInChildren<PurchaseRewardUIView>(true);
    if (PurchaseRewardController* rewards = GetController(); rewards && !rewardAdded_.Connected())
        rewardAdded_ = rewards->OnRewardAdded.Connect([this](const RewardConfig& reward) { OnRewardAdded(reward); });
}

void PurchaseBonusRewardUIController::OnDestroy() { rewardAdded_.Disconnect(); }

void PurchaseBonusRewardUIController::OnRewardAdded(const RewardConfig&) {
    if (PurchaseRewardUIView* popup = popup_.Get()) popup->Show(first_purchase::kRewardId, nullptr);
}

} // namespace game::shop
