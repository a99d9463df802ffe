#pragma once
// The HUD's craft button: toggles the crafting window (the object named
// "CraftingStandardWindow", when the scene has one) and clears the count of
// new blueprints. It keeps the craft badge current: once when it starts and on
// every level change while it is enabled. During the home tutorial its first
// press is reported as the tutorial's craft step, once.

#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "screens/hud/actions/HudActionButton.h"

namespace game::hud {

class CraftHudButton : public HudActionButton {
    HF_TYPE_BODY(CraftHudButton)
public:
    static constexpr const char* kWindowName = "CraftingStandardWindow";

    // Report the first press to the home tutorial (a scene setting).
    bool tutorialStep = false;

    HudButtonKind Type() const override { return HudButtonKind::Craft; }
    void OnClick() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Connection levelChanged_;
};
HF_TYPE(CraftHudButton, "Survival.UI.Hud.CraftHudButton", HF_BASES(HudActionButton), .module = "Game")
HF_RECORD_DERIVED(CraftHudButton, HudActionButton, tutorialStep)

} // namespace game::hud
