#pragma once
// The first-purchase reward as a full page of a horizontal list: at
// initialisation it shows reward 1000, and it is parked (hidden, under the
// list's viewport, out of the list's elements) once the reward is paid or
// while the balance switch is off. Each time it is shown while the reward is
// still to be earned, the list turns to its page.

#include "framework/views/IControllerHandler.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/PurchaseRewardUIView.h"

namespace game::scrolling {
class HorizontalElementScrolling;
}

namespace game::shop {

class HUDFullScreenShowRewardUIView : public PurchaseRewardUIView,
                                      public framework::IControllerHandler<PurchaseRewardController> {
    HF_TYPE_BODY(HUDFullScreenShowRewardUIView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    // Whether the reward is still to be earned here.
    bool IsOffered() const;
    void Park();

protected:
    void Initialize() override;
    void Subscribe() override;

private:
    scrolling::HorizontalElementScrolling* Scrolling();

    platform::WeakRef<scrolling::HorizontalElementScrolling> scrolling_;
};
HF_TYPE(HUDFullScreenShowRewardUIView, "Scripts.Shop.PurchaseReward.HUDFullScreenShowRewardUIView",
        HF_BASES(PurchaseRewardUIView), .module = "Game")
HF_RECORD_DERIVED(HUDFullScreenShowRewardUIView, PurchaseRewardUIView)

} // namespace game::shop
