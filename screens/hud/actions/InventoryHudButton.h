#pragma once
// The HUD's bag button: shows the inventory windows.

#include "screens/hud/actions/HudActionButton.h"

namespace game::hud {

class InventoryHudButton : public HudActionButton {
    HF_TYPE_BODY(InventoryHudButton)
public:
    HudButtonKind Type() const override { return HudButtonKind::Inventory; }
    void OnClick() override;
};
HF_TYPE(InventoryHudButton, "Survival.UI.Hud.InventoryHudButton", HF_BASES(HudActionButton), .module = "Game")
HF_RECORD_DERIVED(InventoryHudButton, HudActionButton)

} // namespace game::hud
