#pragma once
// The scene's ambient light while an object is on: when it is enabled the
// active scene's ambient sky, equator and ground colours take the first three
// colours, when it is disabled the other three. Only its own scene is lit.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ColorLightingControl : public platform::Behaviour {
    HF_TYPE_BODY(ColorLightingControl)
public:
    // Scene settings.
    platform::Color enabledEquator{0.2f, 0.2f, 0.2f, 1};
    platform::Color enabledSky{0.2f, 0.2f, 0.2f, 1};
    platform::Color enabledGround{0.2f, 0.2f, 0.2f, 1};
    platform::Color disabledEquator{0.2f, 0.2f, 0.2f, 1};
    platform::Color disabledSky{0.2f, 0.2f, 0.2f, 1};
    platform::Color disabledGround{0.2f, 0.2f, 0.2f, 1};

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(platform::Color equator, platform::Color sky, platform::Color ground);
};
HF_TYPE(ColorLightingControl, "Survival.Tutorial.ColorLightingControl", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ColorLightingControl, enabledEquator, enabledSky, enabledGround, disabledEquator, disabledSky,
          disabledGround)

} // namespace game
