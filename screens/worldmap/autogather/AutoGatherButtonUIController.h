#pragma once
// The gather button of the location popup: for a site that can be gathered
// and offers the way, the button with its price in provisions when the
// player's level suffices, else the locked sign with the level it needs;
// nothing for any other site. Painted each time the popup opens (the panel
// subscribes when its object becomes active), and again when another site is
// tapped while it shows, so that its price is always the one a tap charges.

#include "framework/views/UIPanel.h"
#include "game/map/autogather/AutoGatherController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Text;
}

namespace game::worldmap {

class AutoGatherButtonUIController : public framework::UIPanel,
                                     public framework::IControllerHandler<AutoGatherController> {
    HF_TYPE_BODY(AutoGatherButtonUIController)
public:
    static constexpr const char* kButtonTerm = "Autogather/Autogather_Button01";
    static constexpr const char* kLockedTerm = "Autogather/Autogather_ButtonDesc";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<AutoGatherController>(*this);
    }

    platform::WeakRef<platform::Button> gatherButton;
    platform::WeakRef<platform::Text> gatherLabel;
    platform::WeakRef<platform::GameObject> lockedObject;
    platform::WeakRef<platform::Text> lockedLabel;

    void Repaint();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnGather();
    bool subscribed_ = false;
};
HF_TYPE(AutoGatherButtonUIController, "Scripts.Map.AutoGather.AutoGatherButtonUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AutoGatherButtonUIController, framework::UIPanel, gatherButton, gatherLabel, lockedObject,
                  lockedLabel)

}  // namespace game::worldmap
