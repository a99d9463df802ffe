#pragma once
// A light of the scene: directional (along its transform's forward, reaching
// everywhere), point (from its position out to range) or spot (a cone of
// spotAngle degrees around its forward, out to range). Its colour times its
// intensity is what it adds where it falls; a disabled light, or one on an
// inactive object, adds nothing. Shadows are data only: their type and
// strength are kept for the game to fade, and nothing casts them.

#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
HF_ENUM(LightType, Spot, Directional, Point)

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
HF_ENUM(LightShadows, None, Hard, Soft)

class Light : public Behaviour {
    HF_TYPE_BODY(Light)
public:
    ~Light() override;

    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;       // point and spot: where the light has faded to nothing
    float spotAngle = 30;   // spot: the cone's full angle in degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    int cullingMask = ~0;

    // Enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> ActiveLights();

    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(Light, "Platform.Engine.Light", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Light, type, color, intensity, range, spotAngle, shadows, shadowStrength, cullingMask)
HF_RECORD_ENUMS_AS_NAMES(Light, type, shadows)

}  // namespace platform
