#pragma once
// A popup that opens by activating its object and closes by deactivating it;
// its close button and its backdrop's click relay close it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/widgets/ClickRelay.h"

namespace game::hud {

class SimplePopup : public platform::Behaviour {
    HF_TYPE_BODY(SimplePopup)
public:
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<ClickRelay> backdrop;

    void Open();
    void Close();

    void Start() override;
    void OnDestroy() override;
};
HF_TYPE(SimplePopup, "Survival.UI.SimplePopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SimplePopup, closeButton, backdrop)

}  // namespace game::hud
