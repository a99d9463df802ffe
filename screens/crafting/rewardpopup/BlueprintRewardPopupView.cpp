/*
 * Connects the controller's two reward events and the two buttons to the popup. An offer runs
 * through OnReward, which shows the popup, keeps the buy action and fills the list; the end of an
 * offer and the close button both run Hide, which disables the popup and then has the controller
 * publish the closing.
 */
#include "screens/crafting/rewardpopup/BlueprintRewardPopupView.h"

#include "game/monetisation/rewards/views/RewardListView.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void BlueprintRewardPopupView::Subscribe() {
    UIContainer::Subscribe();
    if (BlueprintRewardPopupController* controller = GetController()) {
        rewardChanged_ = controller->OnRewardChanged.Connect(
            [this](std::int32_t rewardId, const BlueprintRewardPopupController::BuyAction& buy) { OnReward(rewardId, buy); });
        rewardGone_ = controller->OffRewardChanged.Connect([this] { Hide(); });
    }
    // The flag keeps a second Subscribe from adding the listeners again, which would make one
    // click run Hide or Buy twice.
    if (!buttonsBound_) {
        if (platform::Button* close = closeButton.Get())
            close->onClick.AddListener(platform::SceneEvent<>::Listener(this, &BlueprintRewardPopupView::Hide));
        if (platform::Button* buy = buyButton.Get())
            buy->onClick.AddListener(platform::SceneEvent<>::Listener(this, &BlueprintRewardPopupView::Buy));
        buttonsBound_ = true;
    }
}

void BlueprintRewardPopupView::Unsubscribe() {
    UIContainer::Unsubscribe();
    rewardChanged_.Disconnect();
    rewardGone_.Disconnect();
    if (buttonsBound_) {
        if (platform::Button* close = closeButton.Get())
            close->onClick.RemoveListener(platform::SceneEvent<>::Listener(this, &BlueprintRewardPopupView::Hide));
        if (platform::Button* buy = buyButton.Get())
            buy->onClick.RemoveListener(platform::SceneEvent<>::Listener(this, &BlueprintRewardPopupView::Buy));
        buttonsBound_ = false;
    }
}

void BlueprintRewardPopupView::OnReward(std::int32_t rewardId, const BlueprintRewardPopupController::BuyAction& buy) {
    Show();
    // The reference leads to ShowReward's own parameter, which is gone once that call returns, so
    // the button needs a copy.
    buy_ = buy;
    if (RewardListView* list = rewardList.Get()) list->InitializeReward(rewardId, -1);
}

void BlueprintRewardPopupView::Show() { Enable(); }

void BlueprintRewardPopupView::Hide() {
    Disable();
    if (BlueprintRewardPopupController* controller = GetController()) controller->Close();
}

void BlueprintRewardPopupView::Buy() {
    // Calling an empty std::function throws, hence the test.
    if (buy_) buy_();
}

} // namespace game
