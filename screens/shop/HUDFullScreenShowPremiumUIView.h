#pragma once
// The premium account's full page in a horizontal list: it opens (into its
// open place, shown) each time a premium ends and closes (back under the
// list's viewport) each time one starts. Show turns the list to its page and
// shows it with the containers above it.

#include "framework/views/IControllerHandler.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/scrolling/WindowMover.h"

namespace game::shop {

class HUDFullScreenShowPremiumUIView : public scrolling::WindowMover,
                                       public framework::IControllerHandler<PremiumAccountController> {
    HF_TYPE_BODY(HUDFullScreenShowPremiumUIView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void ShowPage();
    void OpenAndShow();
    void ClosePage() { Close(); }
    bool IsPremiumBought() const;

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnChanged();

    platform::Connection changed_;
};
HF_TYPE(HUDFullScreenShowPremiumUIView, "Scripts.Shop.Premium.HUDFullScreenShowPremiumUIView",
        HF_BASES(scrolling::WindowMover), .module = "Game")
HF_RECORD_DERIVED(HUDFullScreenShowPremiumUIView, scrolling::WindowMover)

} // namespace game::shop
