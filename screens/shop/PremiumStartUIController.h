/*
 * The panel is driven from two sides: the controller's signal reaches OnShown, which fills and
 * activates it, and the button reaches Close, which deactivates it. The widgets are recorded
 * fields held weakly, so any of them may be missing, while the connection and the flag are runtime
 * state.
 */
#pragma once
// The popup that greets a premium just granted, with the icon and text of its
// number of days; a close button hides it.

#include <string>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/premium/PremiumChangeStateViewController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
}

namespace game::shop {

class PremiumStartUIController : public framework::UIPanel,
                                 public framework::IControllerHandler<PremiumChangeStateViewController> {
    HF_TYPE_BODY(PremiumStartUIController)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Button> closeButton;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Close() { SetActive(false); }

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnShown(platform::Sprite* sprite, const std::string& notice);

    // Held from Initialize to OnDestroy. The connected lambda captures this, so it must not
    // outlive the panel.
    platform::Connection shown_;
    // Whether Close is on the button; Initialize and OnDestroy both test it, so adding and
    // removing stay paired.
    bool listening_ = false;
};
HF_TYPE(PremiumStartUIController, "Scripts.Shop.Premium.PremiumStartUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(PremiumStartUIController, framework::UIPanel, icon, text, closeButton)

} // namespace game::shop
