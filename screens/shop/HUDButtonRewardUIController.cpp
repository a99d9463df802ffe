/*
 * Ties a HUD button to the reward's full page in the same view tree. Initialize finds the page,
 * binds the click and starts hearing the controller; each Subscribe then hides the button if the
 * reward cannot be given. A paid reward, whether announced by the event or already recorded in the
 * model, ends in OnGranted, which closes the button and parks the page.
 */
#include "screens/shop/HUDButtonRewardUIController.h"

#include "framework/views/UIContainer.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "screens/shop/HUDFullScreenShowRewardUIView.h"
#include "ui/views/ControllerTree.h"

namespace game::shop {

void HUDButtonRewardUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    scrolling::WindowMover::ListControllerHandlers(list);
    list.Add<PurchaseRewardController>(*this);
}

bool HUDButtonRewardUIController::CanGive() const {
    const PurchaseRewardController* rewards = GetController();
    const PurchaseRewardModel* model = rewards ? rewards->GetModel() : nullptr;
    // The model is tested first: a non-null model also proves that the controller pointer is
    // valid.
    return model && !rewards->IsRefused() && model->CanGiveFirstPurchaseReward();
}

void HUDButtonRewardUIController::Initialize() {
    scrolling::WindowMover::Initialize();
    // The search starts at the root of the tree because the page need not lie under the button's
    // own parent.
    if (framework::UIContainer* parent = Parent())
        page_ = views::ControllerTree::GetRoot(*parent).FindPanelRecursive<HUDFullScreenShowRewardUIView>();
    if (platform::Button* clicked = button.Get(); clicked && !clicking_) {
        clicked->onClick.AddListener({this, &HUDButtonRewardUIController::Click});
        clicking_ = true;
    }
    // Heard from the start, also while hidden: the payment ends the offer.
    if (PurchaseRewardController* rewards = GetController(); rewards && !rewardAdded_.Connected())
        rewardAdded_ = rewards->OnRewardAdded.Connect([this](const RewardConfig&) { OnGranted(); });
    // A payment made before this point sends no event to the new connection, so the model is asked
    // once. The page must already be looked up, since OnGranted parks it.
    const PurchaseRewardController* rewards = GetController();
    if (rewards && rewards->GetModel() && rewards->GetModel()->IsRewarded()) OnGranted();
    GetGameObject().GetTransform().SetAsLastSibling();
}

void HUDButtonRewardUIController::Subscribe() {
    scrolling::WindowMover::Subscribe();
    if (!CanGive()) SetActive(false);
}

void HUDButtonRewardUIController::OnDestroy() {
    if (platform::Button* clicked = button.Get(); clicked && clicking_)
        clicked->onClick.RemoveListener({this, &HUDButtonRewardUIController::Click});
    clicking_ = false;
    rewardAdded_.Disconnect();
}

void HUDButtonRewardUIController::Click() {
    if (HUDFullScreenShowRewardUIView* page = page_.Get()) page->Show(first_purchase::kRewardId, nullptr);
}

void HUDButtonRewardUIController::OnGranted() {
    Close();
    if (HUDFullScreenShowRewardUIView* page = page_.Get()) page->Park();
}

} // namespace game::shop
