#pragma once
// The HUD's auto play button: starts auto collect on the player character.
// It follows the character's auto mode (the character survives scene loads,
// the button does not): while the mode is on its icon turns clockwise at
// `rotationSpeed` degrees a second and its mark (if set) shows; off, the icon
// stops where it is and the mark hides. A press while the mode runs stops it.

#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "screens/hud/actions/HudActionButton.h"

namespace game {
class PlayerMainCharacterController;
}

namespace game::hud {

class AutoPlayHudButton : public HudActionButton {
    HF_TYPE_BODY(AutoPlayHudButton)
public:
    platform::WeakRef<platform::Transform> icon;
    float rotationSpeed = 90.0f;
    // Shown while auto collect runs.
    platform::WeakRef<platform::GameObject> activeMark;

    HudButtonKind Type() const override { return HudButtonKind::AutoPlay; }
    void OnClick() override;
    bool Spinning() const { return spinning_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Follow(PlayerMainCharacterController* player);
    void Apply(bool on);

    platform::WeakRef<PlayerMainCharacterController> followed_;
    platform::Connection modeChanged_;
    bool spinning_ = false;
};
HF_TYPE(AutoPlayHudButton, "Survival.UI.Hud.AutoPlayHudButton", HF_BASES(HudActionButton), .module = "Game")
HF_RECORD_DERIVED(AutoPlayHudButton, HudActionButton, icon, rotationSpeed, activeMark)

} // namespace game::hud
