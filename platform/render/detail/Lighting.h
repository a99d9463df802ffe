#pragma once
// The scene's lights as the world drawing uses them (internal): gathered once
// a frame from the enabled lights on active objects, the active
// RenderSettings' ambient colour and fog, and the quality level's pixel light
// count.
//
// A surface's colour is its albedo times (ambient + the sum of what each light
// gives it), then blended towards the fog colour by its distance. A light
// gives colour × intensity × max(0, n·l): a directional light everywhere,
// along its forward; a point light fading as (1 - d²/range²)² out to its
// range; a spot light the same inside its cone, softened over the outer fifth
// of its half angle. Directional lights are worked out at the vertices; of the
// point and spot lights that reach an object, the pixelLightCount nearest are
// worked out at every pixel and the rest at the vertices.

#include <cmath>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class RenderSettings;
}

namespace platform::detail {

struct SceneLight {
    bool directional = false;
    bool spot = false;
    Vector3 position;
    Vector3 direction;  // the way the light travels
    float r = 0, g = 0, b = 0;  // colour × intensity
    float range2 = 0;
    float cosOuter = -1, cosInner = -1;
    int cullingMask = ~0;
};

struct SceneLighting {
    float ambientR = 0, ambientG = 0, ambientB = 0;
    std::vector<SceneLight> directional;
    std::vector<SceneLight> local;
    int pixelLightCount = 0;
    const RenderSettings* settings = nullptr;  // for the fog; null: none
    float fogR = 0, fogG = 0, fogB = 0;

    void Gather();
    float Fog(float distance) const;
};

// Adds what one light gives a point with unit normal n (r, g, b accumulate).
inline void AddLight(const SceneLight& light, Vector3 p, Vector3 n, float& r, float& g, float& b) {
    float k;
    if (light.directional) {
        k = -Vector3::Dot(n, light.direction);
        if (k <= 0) return;
    } else {
        const Vector3 toLight = light.position - p;
        const float d2 = toLight.SqrMagnitude();
        if (d2 >= light.range2 || d2 < 1e-12f) return;
        const Vector3 l = toLight * (1.0f / std::sqrt(d2));
        const float ndl = Vector3::Dot(n, l);
        if (ndl <= 0) return;
        const float fade = 1 - d2 / light.range2;
        k = ndl * fade * fade;
        if (light.spot) {
            const float c = -Vector3::Dot(l, light.direction);
            if (c <= light.cosOuter) return;
            if (c < light.cosInner) {
                const float t = (c - light.cosOuter) / (light.cosInner - light.cosOuter);
                k *= t * t * (3 - 2 * t);
            }
        }
    }
    r += light.r * k;
    g += light.g * k;
    b += light.b * k;
}

}  // namespace platform::detail
