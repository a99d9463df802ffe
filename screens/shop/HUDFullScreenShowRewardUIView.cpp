/*
 * Fills the first-purchase page and keeps it in the list only while the reward is offered.
 * IsOffered decides at initialisation whether to park the page and at each Subscribe whether to
 * turn the list to it.
 */
#include "screens/shop/HUDFullScreenShowRewardUIView.h"

#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace game::shop {

void HUDFullScreenShowRewardUIView::ListControllerHandlers(framework::ControllerHandlerList& list) {
    PurchaseRewardUIView::ListControllerHandlers(list);
    list.Add<PurchaseRewardController>(*this);
}

bool HUDFullScreenShowRewardUIView::IsOffered() const {
    const PurchaseRewardController* rewards = GetController();
    const PurchaseRewardModel* model = rewards ? rewards->GetModel() : nullptr;
    // A paid reward ends the offer even if the model says that one can be given. With no
    // controller or model there is no offer.
    return model && !rewards->IsRefused() && !model->IsRewarded() && model->CanGiveFirstPurchaseReward();
}

scrolling::HorizontalElementScrolling* HUDFullScreenShowRewardUIView::Scrolling() {
    // Looked up on first use and again whenever the weak reference has gone empty.
    if (!scrolling_) scrolling_ = GetGameObject().GetComponentInParent<scrolling::HorizontalElementScrolling>(true);
    return scrolling_.Get();
}

void HUDFullScreenShowRewardUIView::Initialize() {
    PurchaseRewardUIView::Initialize();
    if (AbstractRewardsUIElement* list = rewardList.Get()) list->InitializeReward(first_purchase::kRewardId, -1);
    if (!IsOffered()) Park();
}

void HUDFullScreenShowRewardUIView::Park() {
    // The list is found through the page's parents, so it is fetched before the page is moved.
    // Without a list or viewport the page is only hidden.
    scrolling::HorizontalElementScrolling* list = Scrolling();
    SetActive(false);
    if (platform::RectTransform* holder = list ? list->Viewport() : nullptr)
        GetGameObject().GetTransform().SetParent(&holder->GetGameObject().GetTransform(), false);
}

void HUDFullScreenShowRewardUIView::Subscribe() {
    PurchaseRewardUIView::Subscribe();
    if (!IsOffered()) return;
    if (scrolling::HorizontalElementScrolling* list = Scrolling())
        list->SetOrder(GetGameObject().GetTransform().GetSiblingIndex(), false);
}

} // namespace game::shop
