/*
 * Fills a reward popup, opens it and runs a one-shot close action. Show stores the action that
 * Close later takes out, while initialisation and destruction add and remove the same listener on
 * the close buttons.
 */
#include "screens/shop/PurchaseRewardUIView.h"

#include <utility>

#include "platform/ui/widgets/Button.h"
#include "ui/views/ControllerTree.h"

namespace game::shop {

void PurchaseRewardUIView::Initialize() {
    framework::UIContainer::Initialize();
    // Keeps a repeated initialisation from adding the listeners again.
    if (listening_) return;
    for (const auto& slot : closeButtons)
        if (platform::Button* button = slot.Get()) button->onClick.AddListener({this, &PurchaseRewardUIView::Close});
    listening_ = true;
}

void PurchaseRewardUIView::OnDestroy() {
    if (listening_)
        for (const auto& slot : closeButtons)
            if (platform::Button* button = slot.Get())
                button->onClick.RemoveListener({this, &PurchaseRewardUIView::Close});
    listening_ = false;
    closeAction_ = nullptr;
}

void PurchaseRewardUIView::Show(std::int32_t rewardId, std::function<void()> closeAction) {
    // A second Show before the close replaces the pending action, which then never runs.
    closeAction_ = std::move(closeAction);
    if (AbstractRewardsUIElement* list = rewardList.Get()) list->InitializeReward(rewardId, -1);
    views::ControllerTree::ActivateWithParents(*this);
}

void PurchaseRewardUIView::Close() {
    // Hidden before the action runs, so a popup that the action shows again stays open.
    SetActive(false);
    // Taken first: the action may show this popup again with a new one.
    if (std::function<void()> action = std::exchange(closeAction_, nullptr)) action();
}

std::int32_t PurchaseRewardUIView::ShownReward() const {
    const AbstractRewardsUIElement* list = rewardList.Get();
    return list ? list->RewardID() : -1;
}

} // namespace game::shop
