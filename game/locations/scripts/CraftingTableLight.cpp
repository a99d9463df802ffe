#include "game/locations/scripts/CraftingTableLight.h"

#include <algorithm>

#include "game/locations/scripts/AdditionalBench.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {

void CraftingTableLight::Start() {
    bench_ = GetComponentInParent<AdditionalBench>(true);
    if (!bench_.Get()) platform::Log::Warning("CraftingTableLight: no bench among the parents; the lamps stay idle", this);
    started_ = true;
    if (BenchWorking())
        StartPulsing();
    else
        ShowIdle();
}

void CraftingTableLight::Update() {
    // A bench that starts working after the lamps went idle lights them again.
    if (started_ && running_ == 0 && BenchWorking()) StartPulsing();
}

void CraftingTableLight::OnDisable() {
    StopAllRoutines();
    running_ = 0;
}

bool CraftingTableLight::BenchWorking() const {
    const AdditionalBench* bench = bench_.Get();
    return bench && bench->working;
}

void CraftingTableLight::StartPulsing() {
    for (const auto& light : lights)
        if (light.Get()) {
            ++running_;
            StartRoutine(Pulse(light));
        }
}

void CraftingTableLight::ShowIdle() {
    for (const auto& ref : lights)
        if (platform::Light* light = ref.Get()) {
            light->intensity = idleIntensity;
            light->color = idleColor;
        }
}

platform::Routine CraftingTableLight::Pulse(platform::WeakRef<platform::Light> light) {
    const platform::WeakRef<CraftingTableLight> self(this);
    while (light.Get() && BenchWorking()) {
        co_await platform::WaitSeconds(waitTime);
        if (!self.Get()) co_return;
        co_await Fade(light, highIntensity);
        if (!self.Get()) co_return;
        co_await Fade(light, lowIntensity);
        if (!self.Get()) co_return;
    }
    --running_;
    if (!BenchWorking()) ShowIdle();
}

// Every frame: start + (target - start) x elapsed / fadeTime, at most the target.
// Each fade takes at least one frame, so a lamp set to no wait and no fade
// cannot hold the frame.
platform::Routine CraftingTableLight::Fade(platform::WeakRef<platform::Light> light, float target) {
    const platform::WeakRef<CraftingTableLight> self(this);
    const platform::Light* first = light.Get();
    if (!first) co_return;
    const float start = first->intensity;
    float elapsed = 0;
    while (true) {
        co_await platform::NextFrame();
        platform::Light* lamp = light.Get();
        if (!self.Get() || !lamp) co_return;
        elapsed += platform::Time::deltaTime();
        const float share = fadeTime > 0 ? std::clamp(elapsed / fadeTime, 0.0f, 1.0f) : 1.0f;
        lamp->intensity = start + (target - start) * share;
        lamp->color = workingColor;
        if (share >= 1.0f) co_return;
    }
}

} // namespace game
