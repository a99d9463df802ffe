#include "platform/engine/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"

namespace platform {

RenderSettings::~RenderSettings() = default;

RenderSettings* RenderSettings::Active() {
    const std::vector<RenderSettings*> all = FindObjectsOfType<RenderSettings>();
    if (all.empty()) return nullptr;
    const Scene active = SceneManager::GetActiveScene();
    for (RenderSettings* settings : all)
        if (settings->GetGameObject().GetScene() == active) return settings;
    return all.front();
}

float RenderSettings::FogAmount(float distance) const {
    if (!fog) return 0;
    float clear = 1;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            clear = span <= 0 ? (distance >= fogEndDistance ? 0.0f : 1.0f) : (fogEndDistance - distance) / span;
            break;
        }
        case FogMode::Exponential: clear = std::exp(-fogDensity * distance); break;
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            clear = std::exp(-d * d);
            break;
        }
    }
    return 1 - std::clamp(clear, 0.0f, 1.0f);
}

}  // namespace platform
