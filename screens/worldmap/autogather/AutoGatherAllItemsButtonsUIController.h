#pragma once
// The open and close buttons of the location popup's list of what the site
// can give: open shows the list, close hides it; open is offered only for a
// site with rows. Subscribes each time the popup opens (and starts again when
// another site is tapped while it shows), and leaves no listener behind when
// it closes.

#include "framework/views/UIPanel.h"
#include "game/map/autogather/AutoGatherAllItemsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::worldmap {

class AutoGatherAllItemsButtonsUIController : public framework::UIPanel,
                                              public framework::IControllerHandler<AutoGatherAllItemsController> {
    HF_TYPE_BODY(AutoGatherAllItemsButtonsUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<AutoGatherAllItemsController>(*this);
    }

    platform::WeakRef<platform::Button> openButton;
    platform::WeakRef<platform::Button> closeButton;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Close hidden, open shown for a site with rows.
    void ShowForSite();
    void OnVisibilityChanged(bool visible);
    void OnOpen();
    void OnClose();

    bool subscribed_ = false;
};
HF_TYPE(AutoGatherAllItemsButtonsUIController, "Scripts.Map.AutoGather.AutoGatherAllItemsButtonsUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AutoGatherAllItemsButtonsUIController, framework::UIPanel, openButton, closeButton)

}  // namespace game::worldmap
