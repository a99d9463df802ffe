/*
 * Pulses a light between two colours with nested routines: Pulse alternates the direction and Fade
 * does one blend. Both hold weak references and check them after waiting, since the object or its
 * light may vanish meanwhile.
 */
#include "game/locations/traps/PortalLightController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {

void PortalLightController::SetColors(platform::Color a, platform::Color b) {
    colorA = a;
    colorB = b;
}

void PortalLightController::OnEnable() {
    light_ = GetComponent<platform::Light>();
    if (!light_.Get()) {
        platform::Log::Warning("PortalLightController: " + GetGameObject().Name() + " has no light to pulse", this);
        return;
    }
    StartRoutine(Pulse());
}

// Ends the running pulse, so that enabling again does not set two of them on one light.
void PortalLightController::OnDisable() { StopAllRoutines(); }

platform::Routine PortalLightController::Pulse() {
    const platform::WeakRef<PortalLightController> self(this);
    while (self.Get() && light_.Get()) {
        co_await Fade(true);
        if (!self.Get()) co_return;
        co_await Fade(false);
    }
}

platform::Routine PortalLightController::Fade(bool towardsA) {
    const platform::WeakRef<PortalLightController> self(this);
    const platform::Light* first = light_.Get();
    if (!first) co_return;
    const platform::Color start = first->color;
    // A fade of no duration leaves the colour as it is; the frame it waits
    // keeps the pulse from looping within one frame.
    if (!(duration > 0)) {
        co_await platform::NextFrame();
        co_return;
    }
    float spent = 0;
    while (duration > spent) {
        platform::Light* lamp = light_.Get();
        if (!lamp) co_return;
        spent += platform::Time::deltaTime();
        // With a duration of 1 and frames of 0.4 the blend goes 0.4, 0.8, then 1.2 clamped to 1,
        // so a fade ends exactly on its target. The target is read every frame, so SetColors also
        // turns a fade under way.
        lamp->color = platform::Color::Lerp(start, towardsA ? colorA : colorB, std::clamp(spent / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
        if (!self.Get()) co_return;
    }
}

} // namespace game
