#pragma once
// The HUD's shop button: opens the shop.

#include "screens/hud/actions/HudActionButton.h"

namespace game::hud {

class ShopHudButton : public HudActionButton {
    HF_TYPE_BODY(ShopHudButton)
public:
    HudButtonKind Type() const override { return HudButtonKind::Shop; }
    void OnClick() override;
};
HF_TYPE(ShopHudButton, "Survival.UI.Hud.ShopHudButton", HF_BASES(HudActionButton), .module = "Game")
HF_RECORD_DERIVED(ShopHudButton, HudActionButton)

} // namespace game::hud
