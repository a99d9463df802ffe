#pragma once
// The HUD's auto button: a click starts auto collect on the player character,
// or stops it while it runs (the character's own toggle). Its mark (set in the
// prefab) is shown while auto collect runs, following the character's
// OnAutoCollectChanged; the character survives scene loads, the button does
// not, so the button follows whichever character is there.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game {
class PlayerMainCharacterController;
}

namespace game::hud {

class AutoCollectButton : public platform::Behaviour {
    HF_TYPE_BODY(AutoCollectButton)
public:
    // Shown while auto collect runs.
    platform::WeakRef<platform::GameObject> activeMark;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Toggle();

private:
    void Follow(PlayerMainCharacterController* player);
    void ShowRunning(bool running);

    platform::WeakRef<platform::Button> button_;
    platform::WeakRef<PlayerMainCharacterController> followed_;
    platform::Connection changed_;
};
HF_TYPE(AutoCollectButton, "Survival.UI.Hud.AutoCollectButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AutoCollectButton, activeMark)

}  // namespace game::hud
