#pragma once
// Shows the landscape variant of a view while the screen is wider than tall
// and the portrait one otherwise, switching when the aspect changes.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class OrientationSwitch : public platform::Behaviour {
    HF_TYPE_BODY(OrientationSwitch)
public:
    // Scene settings.
    platform::WeakRef<platform::GameObject> portrait;
    platform::WeakRef<platform::GameObject> landscape;

    void Update() override;

private:
    float lastAspect_ = 0;
};
HF_TYPE(OrientationSwitch, "Survival.UI.Hud.OrientationSwitch", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OrientationSwitch, portrait, landscape)

} // namespace game::hud
