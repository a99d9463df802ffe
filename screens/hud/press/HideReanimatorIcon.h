#pragma once
// Lets a scene event hide the reanimator icon it sits on.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

class HideReanimatorIcon : public platform::Behaviour {
    HF_TYPE_BODY(HideReanimatorIcon)
public:
    void HideReanimator();
};
HF_TYPE(HideReanimatorIcon, "Survival.UI.Hud.HideReanimatorIcon", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game::hud
