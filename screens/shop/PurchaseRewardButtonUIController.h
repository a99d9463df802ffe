#pragma once
// The home HUD's first-purchase bonus button: shown while the reward is still
// to be earned and the balance switch offers it; hidden once it is paid. A
// click shows the reward in its preview's popup, or, without a preview,
// opens the shop, where the purchase that earns it is made.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::shop {

class PurchaseRewardUIController;

class PurchaseRewardButtonUIController : public framework::UIPanel,
                                         public framework::IControllerHandler<PurchaseRewardController> {
    HF_TYPE_BODY(PurchaseRewardButtonUIController)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<PurchaseRewardUIController> preview;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Click();
    // Whether the bonus is still offered.
    bool IsOffered() const;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    platform::Connection rewardAdded_;
    bool clicking_ = false;
};
HF_TYPE(PurchaseRewardButtonUIController, "Scripts.Shop.PurchaseReward.PurchaseRewardButtonUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PurchaseRewardButtonUIController, framework::UIPanel, button, preview)

} // namespace game::shop
