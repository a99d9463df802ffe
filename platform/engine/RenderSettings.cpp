/*
 * Chooses the one live settings instance the drawing should use and turns its fog fields into a
 * blend factor by distance. Nothing is cached, so each call to Active ranks the registered
 * instances afresh.
 */
#include "platform/engine/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"

namespace platform {

RenderSettings::~RenderSettings() = default;

RenderSettings* RenderSettings::Active() {
    // Asked every frame: the live instances, ranked by where a walk over the
    // scenes would meet them, in place of the walk itself.
    RenderSettings* first = nullptr;
    RenderSettings* firstInActive = nullptr;
    std::vector<int> firstPath, firstInActivePath;
    const Scene active = SceneManager::GetActiveScene();
    InstanceRegistry<RenderSettings>::ForEach([&](RenderSettings& settings) {
        // Paths compare element by element, so {0, 2} ranks before {1}. An instance with an empty
        // path is passed over.
        std::vector<int> path = detail::FindOrderPath(settings);
        if (path.empty()) return;
        if (!first || path < firstPath) {
            first = &settings;
            // Copied, not moved, because the test below still needs path.
            firstPath = path;
        }
        if (settings.GetGameObject().GetScene() == active && (!firstInActive || path < firstInActivePath)) {
            firstInActive = &settings;
            firstInActivePath = std::move(path);
        }
    });
    return firstInActive ? firstInActive : first;
}

float RenderSettings::FogAmount(float distance) const {
    if (!fog) return 0;
    float clear = 1;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // Without a positive span the fog is a step at fogEndDistance, which avoids a division
            // by zero. From 0 to 300, distance 75 gives 225 / 300 = 0.75 clear, so 0.25 fog.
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
    // Nearer than fogStartDistance the linear value exceeds 1; the clamp turns that into no fog.
    return 1 - std::clamp(clear, 0.0f, 1.0f);
}

}  // namespace platform
