#pragma once
// A portal's lamp: while enabled its light pulses for ever, fading to colour A
// over the duration, then to colour B. Each fade blends from the light's colour
// at its start; a zero duration never changes the colour and still waits a
// frame, so it cannot hold the frame. Setting both colours (a door that opens
// turns them green) changes the pulse from its next fade on.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Light.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PortalLightController : public platform::Behaviour {
    HF_TYPE_BODY(PortalLightController)
public:
    platform::Color colorA{1, 0, 0, 1};
    platform::Color colorB{1, 0.5f, 0, 1};
    float duration = 1;

    void SetColors(platform::Color a, platform::Color b);
    platform::Light* Lamp() const { return light_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Pulse();
    platform::Routine Fade(bool towardsA);
    platform::WeakRef<platform::Light> light_;
};
HF_TYPE(PortalLightController, "Survival.Locations.PortalLightController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PortalLightController, colorA, colorB, duration)

} // namespace game
