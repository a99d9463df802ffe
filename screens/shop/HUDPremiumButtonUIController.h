#pragma once
// The home HUD's premium button: shown while no premium runs, hidden while it
// does, following every change of the account. A click opens the shop at the
// premium lot.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::shop {

class HUDPremiumButtonUIController : public framework::UIPanel,
                                     public framework::IControllerHandler<PremiumAccountController> {
    HF_TYPE_BODY(HUDPremiumButtonUIController)
public:
    platform::WeakRef<platform::Button> button;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Click();
    void Refresh();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    platform::Connection changed_;
    bool clicking_ = false;
};
HF_TYPE(HUDPremiumButtonUIController, "Scripts.Shop.Premium.HUDPremiumButtonUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(HUDPremiumButtonUIController, framework::UIPanel, button)

// The popup shown when a premium ends: a close button hides it, a shop button
// hides it and opens the shop at the premium lot the balance names.
class PremiumEndUIController : public framework::UIPanel, public framework::IControllerHandler<PremiumAccountController> {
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
    void OnChanged();

    platform::Connection changed_;
    bool clicking_ = false;
};
HF_TYPE(PremiumEndUIController, "Scripts.Shop.Premium.PremiumEndUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(PremiumEndUIController, framework::UIPanel, closeButton, shopButton)

} // namespace game::shop
