#pragma once
// A popup showing one reward as a row of item cells, with any number of close
// buttons. Show fills the row and opens the popup with the containers above
// it; a close button hides it and runs the close action it was shown with,
// once. The reward row is one of its child panels, so the popup's tree binds
// and initialises it.
//
// The two marker kinds only let other views find a particular popup by type:
// the one that shows the paid first-purchase reward, and the one that
// advertises it.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/views/UIContainer.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::shop {

class PurchaseRewardUIView : public framework::UIContainer {
    HF_TYPE_BODY(PurchaseRewardUIView)
public:
    platform::WeakRef<AbstractRewardsUIElement> rewardList;
    std::vector<platform::WeakRef<platform::Button>> closeButtons;

    // The reward with no offer; closeAction (may be empty) runs at the close.
    void Show(std::int32_t rewardId, std::function<void()> closeAction);
    void Close();
    // The reward id the row shows; -1 before any.
    std::int32_t ShownReward() const;

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    std::function<void()> closeAction_;
    bool listening_ = false;
};
HF_TYPE(PurchaseRewardUIView, "Scripts.Shop.PurchaseReward.PurchaseRewardUIView", HF_BASES(framework::UIContainer),
        .module = "Game")
HF_RECORD_DERIVED(PurchaseRewardUIView, framework::UIContainer, rewardList, closeButtons)

class PurchaseGotRewardUIView : public PurchaseRewardUIView {
    HF_TYPE_BODY(PurchaseGotRewardUIView)
};
HF_TYPE(PurchaseGotRewardUIView, "Scripts.Shop.PurchaseReward.PurchaseGotRewardUIView",
        HF_BASES(PurchaseRewardUIView), .module = "Game")
HF_RECORD_DERIVED(PurchaseGotRewardUIView, PurchaseRewardUIView)

class PurchaseShowRewardUIView : public PurchaseRewardUIView {
    HF_TYPE_BODY(PurchaseShowRewardUIView)
};
HF_TYPE(PurchaseShowRewardUIView, "Scripts.Shop.PurchaseReward.PurchaseShowRewardUIView",
        HF_BASES(PurchaseRewardUIView), .module = "Game")
HF_RECORD_DERIVED(PurchaseShowRewardUIView, PurchaseRewardUIView)

} // namespace game::shop
