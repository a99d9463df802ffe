#pragma once
// The raider-attack popup's buttons: close hides the radio popups; pay asks
// to call the attack off and hides them once it is.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/worldmap/popup/RadioLocationPopupView.h"

namespace game::hud {

class RaiderAttackCancelPopup : public platform::Behaviour {
    HF_TYPE_BODY(RaiderAttackCancelPopup)
public:
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> payButton;
    platform::WeakRef<worldmap::RadioLocationPopupView> popupParts;

    void Close();
    void Pay();
    void Awake() override;

private:
    void HideAll();
};
HF_TYPE(RaiderAttackCancelPopup, "Survival.UI.Map.RaiderAttackCancelPopup", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(RaiderAttackCancelPopup, closeButton, payButton, popupParts)

}  // namespace game::hud
