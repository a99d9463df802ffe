#include "platform/render/detail/Lighting.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace platform::detail {

void SceneLighting::Gather() {
    directional.clear();
    local.clear();
    settings = RenderSettings::Active();
    const Color ambient = settings ? settings->ambientLight : RenderSettings::kDefaultAmbient;
    ambientR = ambient.r;
    ambientG = ambient.g;
    ambientB = ambient.b;
    if (settings) {
        fogR = settings->fogColor.r;
        fogG = settings->fogColor.g;
        fogB = settings->fogColor.b;
    }
    pixelLightCount = QualitySettings::pixelLightCount();
    for (Light* light : Light::ActiveLights()) {
        if (light->intensity <= 0) continue;
        const Transform& t = light->GetGameObject().GetTransform();
        SceneLight s;
        s.directional = light->type == LightType::Directional;
        s.spot = light->type == LightType::Spot;
        s.position = t.Position();
        s.direction = t.Forward().Normalized();
        s.r = light->color.r * light->intensity;
        s.g = light->color.g * light->intensity;
        s.b = light->color.b * light->intensity;
        s.range2 = light->range * light->range;
        s.cullingMask = light->cullingMask;
        if (s.spot) {
            const float half = std::clamp(light->spotAngle, 0.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
            s.cosOuter = std::cos(half);
            s.cosInner = std::cos(half * 0.8f);
        }
        if (!s.directional && s.range2 <= 0) continue;
        (s.directional ? directional : local).push_back(s);
    }
}

float SceneLighting::Fog(float distance) const { return settings ? settings->FogAmount(distance) : 0.0f; }

}  // namespace platform::detail
