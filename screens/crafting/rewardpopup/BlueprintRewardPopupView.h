#pragma once
// The popup of a refused craft's pack: shown with a reward, it lists the
// reward and keeps the buy action; the close button hides it, and so does
// the start of the blueprint's craft. Each hide lets the controller close.

#include <cstdint>

#include "framework/views/UIContainer.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/crafting/rewardpopup/BlueprintRewardPopupController.h"

namespace platform {
class Button;
}

namespace game {

class RewardListView;

class BlueprintRewardPopupView : public framework::UIContainer,
                                 public framework::IControllerHandler<BlueprintRewardPopupController> {
    HF_TYPE_BODY(BlueprintRewardPopupView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<BlueprintRewardPopupController>(*this);
    }

    platform::WeakRef<RewardListView> rewardList;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> buyButton;

    void OnReward(std::int32_t rewardId, const BlueprintRewardPopupController::BuyAction& buy);
    void Show();
    void Hide();
    // Runs the kept buy action; nothing before a reward was shown.
    void Buy();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    BlueprintRewardPopupController::BuyAction buy_;
    platform::Connection rewardChanged_;
    platform::Connection rewardGone_;
    bool buttonsBound_ = false;
};
HF_TYPE(BlueprintRewardPopupView, "Survival.Crafting.BlueprintRewardPopupView", HF_BASES(framework::UIContainer),
        .module = "Game")
HF_RECORD_DERIVED(BlueprintRewardPopupView, framework::UIContainer, rewardList, closeButton, buyButton)

} // namespace game
