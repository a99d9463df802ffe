#pragma once
// The popup shown when the game cannot reach the network: while the component
// is enabled its close button hides the popup's object.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::loading {

class NoInternetConnectionPopup : public platform::Behaviour {
    HF_TYPE_BODY(NoInternetConnectionPopup)
public:
    platform::WeakRef<platform::Button> closeButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClose();
};
HF_TYPE(NoInternetConnectionPopup, "Scripts.UI.NoInternetConnectionPopup", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(NoInternetConnectionPopup, closeButton)

}  // namespace game::loading
