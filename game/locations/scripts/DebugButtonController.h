#pragma once
// A developer button left in a screen: hidden on its first frame, and its
// click listeners removed when this goes, so nothing is left calling into it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {

class DebugButtonController : public platform::Behaviour {
    HF_TYPE_BODY(DebugButtonController)
public:
    // Scene setting.
    platform::WeakRef<platform::Button> button;

protected:
    void Start() override;
    void OnDestroy() override;
};
HF_TYPE(DebugButtonController, "Survival.Locations.DebugButtonController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DebugButtonController, button)

} // namespace game
