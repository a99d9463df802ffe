#pragma once
// The HUD's way out to the world map: a click on the button of its object
// writes the location the player stands in (when it keeps a record) and goes
// to the map the way the game does, with the inventory saved first.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::hud {

class MapExitButton : public platform::Behaviour {
    HF_TYPE_BODY(MapExitButton)
public:
    void Awake() override;
    void OnDestroy() override;
    void Leave();

private:
    platform::WeakRef<platform::Button> button_;
    bool leaving_ = false;
};
HF_TYPE(MapExitButton, "Survival.UI.Hud.MapExitButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapExitButton)

}  // namespace game::hud
