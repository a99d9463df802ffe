#pragma once
// The home HUD's premium button: it finds the premium page in its view tree
// and goes first among its siblings. While no premium runs it shows, and opens
// and shows the page too unless it sits inside its excluded container (the
// home's top row, so the page does not greet every start); while one runs it
// hides, closing the page when it sits in a scrolling list. A click shows the
// page (the shop at the premium lot when the tree has none).

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/premium/PremiumChangeStateViewController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Transform;
}

namespace game::shop {

class HUDFullScreenShowPremiumUIView;

class HUDPremiumButtonUIController : public framework::UIPanel,
                                     public framework::IControllerHandler<PremiumAccountController> {
    HF_TYPE_BODY(HUDPremiumButtonUIController)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Transform> excludedContainer;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Click();
    void Refresh();
    HUDFullScreenShowPremiumUIView* Page() const { return page_.Get(); }

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    bool InsideExcludedContainer() const;
    bool InScrollingList() const;

    platform::WeakRef<HUDFullScreenShowPremiumUIView> page_;
    platform::Connection changed_;
    bool clicking_ = false;
};
HF_TYPE(HUDPremiumButtonUIController, "Scripts.Shop.Premium.HUDPremiumButtonUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(HUDPremiumButtonUIController, framework::UIPanel, button, excludedContainer)

// The popup shown when the premium state-change controller says a premium
// ended: a close button hides it, a shop button hides it and opens the shop at
// the premium lot the balance names.
class PremiumEndUIController : public framework::UIPanel,
                               public framework::IControllerHandler<PremiumAccountController>,
                               public framework::IControllerHandler<PremiumChangeStateViewController> {
    HF_TYPE_BODY(PremiumEndUIController)
public:
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> shopButton;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Close();
    void OpenShop();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    PremiumAccountController* Account() const {
        return framework::IControllerHandler<PremiumAccountController>::GetController();
    }
    PremiumChangeStateViewController* States() const {
        return framework::IControllerHandler<PremiumChangeStateViewController>::GetController();
    }

    platform::Connection ended_;
    bool clicking_ = false;
};
HF_TYPE(PremiumEndUIController, "Scripts.Shop.Premium.PremiumEndUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(PremiumEndUIController, framework::UIPanel, closeButton, shopButton)

} // namespace game::shop
