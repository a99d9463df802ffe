#pragma once
// The all-quest window: its tab toggles and its close button. It opens on the
// tab its controller asks for, and each toggle applies that tab (the asked
// one on, the others off). Closing tells the bus the "Quest" screen closed and
// hides the window, leaving every tab as it was.

#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/allquests/MainToggleView.h"

namespace game::hud {

class AllQuestWindowUIController : public framework::UIContainer,
                                   public framework::IControllerHandler<AllQuestWindowsController> {
    HF_TYPE_BODY(AllQuestWindowUIController)
public:
    static constexpr const char* kWindowId = "Quest";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<AllQuestWindowsController>(*this);
    }

    std::vector<platform::WeakRef<MainToggleView>> toggles;
    platform::WeakRef<platform::Button> closeButton;

    void OnOpenWindow(AllQuestWindowType tab);
    void Close();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void StopListening();

    platform::WeakRef<AllQuestWindowsController> followed_;
    platform::WeakRef<platform::Button> listenedClose_;
};
HF_TYPE(AllQuestWindowUIController, "Patterns.Scripts.AllQuestWindows.AllQuestWindowUIController",
        HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(AllQuestWindowUIController, framework::UIContainer, toggles, closeButton)

}  // namespace game::hud
