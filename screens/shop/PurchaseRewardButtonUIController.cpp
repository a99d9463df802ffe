/*
 * Shows the button only while the first-purchase reward is on offer. Subscribe hooks the click and
 * the reward signal and then sets the panel's own visibility; the signal hides it once the reward
 * is paid, and Unsubscribe takes both hooks down. A click leads to the preview or to the shop.
 */
#include "screens/shop/PurchaseRewardButtonUIController.h"

#include "game/monetisation/shop/ShopController.h"
#include "platform/ui/widgets/Button.h"
#include "screens/shop/PurchaseRewardUIController.h"

namespace game::shop {

void PurchaseRewardButtonUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PurchaseRewardController>(*this);
}

void PurchaseRewardButtonUIController::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
}

bool PurchaseRewardButtonUIController::IsOffered() const {
    const PurchaseRewardController* rewards = GetController();
    const PurchaseRewardModel* model = rewards ? rewards->GetModel() : nullptr;
    // The model is tested first: it is non-null only when the controller is, so the controller can
    // be used after it.
    return model && !rewards->IsRefused() && !model->IsRewarded() && model->CanGiveFirstPurchaseReward();
}

void PurchaseRewardButtonUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    // Subscribe also runs from Initialize, so the flag here and the Connected check below keep a
    // repeat from hooking anything twice.
    if (platform::Button* clicked = button.Get(); clicked && !clicking_) {
        clicked->onClick.AddListener({this, &PurchaseRewardButtonUIController::Click});
        clicking_ = true;
    }
    PurchaseRewardController* rewards = GetController();
    if (rewards && !rewardAdded_.Connected())
        rewardAdded_ = rewards->OnRewardAdded.Connect([this](const RewardConfig&) { SetActive(false); });
    // Comes after both hooks are in place, so if deactivating leads to Unsubscribe, it finds the
    // full set to remove.
    SetActive(IsOffered());
}

void PurchaseRewardButtonUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (platform::Button* clicked = button.Get(); clicked && clicking_)
        clicked->onClick.RemoveListener({this, &PurchaseRewardButtonUIController::Click});
    clicking_ = false;
    rewardAdded_.Disconnect();
}

void PurchaseRewardButtonUIController::OnDestroy() { Unsubscribe(); }

void PurchaseRewardButtonUIController::Click() {
    // A live preview takes precedence; when none is set, or it has been destroyed, the click opens
    // the shop instead.
    if (PurchaseRewardUIController* shown = preview.Get()) {
        shown->Show(nullptr);
        return;
    }
    if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory("Best");
}

} // namespace game::shop
