#pragma once
// The next-day preview: a window that shows the reward promised for coming
// back tomorrow. It opens when the chosen quest is collected (the controller's
// EventOpenWindow), or at the next start when that opening was missed; the
// window's own show marks the preview as seen, so a window that never showed
// opens again later. The close button hides it.
//
// The component sits on the window's object, after its UIWindow, so the
// window has hidden its contents before a pending preview opens it.

#include <cstdint>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "game/progression/nextday/NextDayController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "ui/windows/UIWindow.h"

namespace game::hud {

class NextDayUIController : public framework::UIContainer, public framework::IControllerHandler<NextDayController> {
    HF_TYPE_BODY(NextDayUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<NextDayController>(*this);
    }

    // Shows the window with the reward's items.
    void Init(std::int32_t rewardId);
    void Close();
    bool IsShown() const;

    platform::WeakRef<windows::UIWindow> window;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<RewardsUIElement> rewardsPanel;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnStarted() override;

private:
    void OnWindowShown();
    void OpenIfPending();

    platform::Connection openWindow_;
    platform::WeakRef<windows::UIWindow> listenedWindow_;
    platform::WeakRef<platform::Button> listenedClose_;
    bool started_ = false;
};
HF_TYPE(NextDayUIController, "Survival.UI.NextDay.NextDayUIController", HF_BASES(framework::UIContainer),
        .module = "Game")
HF_RECORD_DERIVED(NextDayUIController, framework::UIContainer, window, closeButton, rewardsPanel)

}  // namespace game::hud
