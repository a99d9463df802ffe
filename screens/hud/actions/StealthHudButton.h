#pragma once
// The HUD's stealth button: the player character steps into or out of
// sneaking. Before the bunker tutorial is done the press is reported to it.

#include "screens/hud/actions/HudActionButton.h"

namespace game::hud {

class StealthHudButton : public HudActionButton {
    HF_TYPE_BODY(StealthHudButton)
public:
    HudButtonKind Type() const override { return HudButtonKind::Stealth; }
    void OnClick() override;
};
HF_TYPE(StealthHudButton, "Survival.UI.Hud.StealthHudButton", HF_BASES(HudActionButton), .module = "Game")
HF_RECORD_DERIVED(StealthHudButton, HudActionButton)

} // namespace game::hud
