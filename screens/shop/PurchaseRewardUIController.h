#pragma once
// The first-purchase reward's preview on the HUD. Show hides the preview and
// opens the advertising popup found in the root of its UI tree with reward
// 1000; closing the popup brings the preview back, then runs the caller's
// action. Without such a popup a warning names the root at initialisation
// and Show logs an error and does nothing.

#include <functional>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::shop {

class PurchaseShowRewardUIView;

class PurchaseRewardUIController : public framework::UIPanel,
                                   public framework::IControllerHandler<PurchaseRewardController> {
    HF_TYPE_BODY(PurchaseRewardUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Show(std::function<void()> closeAction);
    PurchaseShowRewardUIView* Popup() const { return popup_.Get(); }

protected:
    void Initialize() override;

private:
    platform::WeakRef<PurchaseShowRewardUIView> popup_;
};
HF_TYPE(PurchaseRewardUIController, "Scripts.Shop.PurchaseReward.PurchaseRewardUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PurchaseRewardUIController, framework::UIPanel)

} // namespace game::shop
