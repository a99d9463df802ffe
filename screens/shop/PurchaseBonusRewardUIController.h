/*
 * Listens to the reward controller from initialisation to destruction and answers its signal by
 * opening a popup. The popup reference and the connection are runtime state, and the record adds
 * no field of its own.
 */
#pragma once
// Shows the first-purchase reward the moment it is paid, in the popup among
// its children.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::shop {

class PurchaseRewardUIView;

class PurchaseBonusRewardUIController : public framework::UIPanel,
                                        public framework::IControllerHandler<PurchaseRewardController> {
    HF_TYPE_BODY(PurchaseBonusRewardUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    PurchaseRewardUIView* Popup() const { return popup_.Get(); }

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    // The reward passed in is not read: the popup is opened with the fixed first-purchase reward
    // id.
    void OnRewardAdded(const RewardConfig& reward);

    // Looked up in Initialize and held weakly; once the popup is destroyed, Popup returns null and
    // a reward signal shows nothing.
    platform::WeakRef<PurchaseRewardUIView> popup_;
    platform::Connection rewardAdded_;
};
HF_TYPE(PurchaseBonusRewardUIController, "Scripts.Shop.PurchaseReward.PurchaseBonusRewardUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PurchaseBonusRewardUIController, framework::UIPanel)

} // namespace game::shop
