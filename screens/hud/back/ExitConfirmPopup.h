#pragma once
// The quit dialog: a back press with nothing to close shows it; Cancel hides
// it; Exit hides it, announces the exit on the game's bus and quits through
// the engine, which saves. It makes sure a back-press closer sits on its own
// element.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/back/BackPressCloser.h"

namespace game::hud {

class ExitConfirmPopup : public platform::Behaviour {
    HF_TYPE_BODY(ExitConfirmPopup)
public:
    platform::WeakRef<platform::GameObject> dialog;
    platform::WeakRef<platform::Button> cancelButton;
    platform::WeakRef<platform::Button> secondCancelButton;
    platform::WeakRef<platform::Button> exitButton;
    platform::WeakRef<BackPressCloser> Controller;

    void SetActive(bool state);
    void Exit();
    bool Shown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Hide() { SetActive(false); }
};
HF_TYPE(ExitConfirmPopup, "Survival.UI.ExitConfirmPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ExitConfirmPopup, dialog, cancelButton, secondCancelButton, exitButton, Controller)

}  // namespace game::hud
