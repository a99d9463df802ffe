#pragma once
// The first-purchase reward's button in a HUD list: shown while the balance
// switch offers the reward, last among its siblings. A click opens the
// reward's full page; once the reward is paid (also before this start) the
// button leaves the list and the page is parked.

#include "framework/views/IControllerHandler.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/scrolling/WindowMover.h"

namespace platform {
class Button;
}

namespace game::shop {

class HUDFullScreenShowRewardUIView;

class HUDButtonRewardUIController : public scrolling::WindowMover,
                                    public framework::IControllerHandler<PurchaseRewardController> {
    HF_TYPE_BODY(HUDButtonRewardUIController)
public:
    platform::WeakRef<platform::Button> button;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Click();
    HUDFullScreenShowRewardUIView* Page() const { return page_.Get(); }

protected:
    void Initialize() override;
    void Subscribe() override;
    void OnDestroy() override;

private:
    bool CanGive() const;
    void OnGranted();

    platform::WeakRef<HUDFullScreenShowRewardUIView> page_;
    platform::Connection rewardAdded_;
    bool clicking_ = false;
};
HF_TYPE(HUDButtonRewardUIController, "Scripts.Shop.PurchaseReward.HUDButtonRewardUIController",
        HF_BASES(scrolling::WindowMover), .module = "Game")
HF_RECORD_DERIVED(HUDButtonRewardUIController, scrolling::WindowMover, button)

} // namespace game::shop
