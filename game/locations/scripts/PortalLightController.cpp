#include "game/locations/scripts/PortalLightController.h"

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
    float spent = 0;
    do {
        co_await platform::NextFrame();
        platform::Light* lamp = light_.Get();
        if (!self.Get() || !lamp) co_return;
        spent += platform::Time::deltaTime();
        const float share = duration > 0 ? std::clamp(spent / duration, 0.0f, 1.0f) : 1.0f;
        lamp->color = platform::Color::Lerp(start, towardsA ? colorA : colorB, share);
    } while (duration > spent);
}

} // namespace game
