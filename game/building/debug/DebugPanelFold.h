#pragma once
// A small button that shows and hides a developer panel's body, so the panel
// lies folded over the game's own buttons until a developer opens it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game {

class DebugPanelFold : public platform::Behaviour {
    HF_TYPE_BODY(DebugPanelFold)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::GameObject> body;

    void Switch();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(DebugPanelFold, "Survival.Building.DebugPanelFold", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugPanelFold, button, body)

} // namespace game
