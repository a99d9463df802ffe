#pragma once
// A scene's lighting surroundings: the ambient colour every surface gets
// whatever the lights, and the fog that blends far surfaces into its colour.
// A scene file places one on any object; the drawing reads the one of the
// active scene (else the first one found), and without any it uses the
// defaults below with no fog.

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceRegistry.h"
#include "platform/engine/math/Color.h"

namespace platform {

// Linear: from fogStartDistance (none) to fogEndDistance (all fog); the
// exponential modes: 1 - e^-(density·d), and of (density·d)².
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
HF_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

class RenderSettings : public Behaviour, public InstanceRegistry<RenderSettings>::Member {
    HF_TYPE_BODY(RenderSettings)
public:
    // Defined out of line, so that the type's code is linked wherever the type
    // is registered (the render module reaches Active through the program).
    ~RenderSettings() override;

    static constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1};

    Color ambientLight = kDefaultAmbient;
    // The ambient gradient from above, at the horizon and from below, for the
    // scene scripts that set it; the drawing uses ambientLight.
    Color ambientSkyColor = kDefaultAmbient;
    Color ambientEquatorColor = kDefaultAmbient;
    Color ambientGroundColor = kDefaultAmbient;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    // The settings of the active scene, else the first found; null when no
    // loaded scene has any.
    static RenderSettings* Active();

    // How much of the fog colour a surface d units from the eye takes, 0..1
    // (0 when the fog is off).
    float FogAmount(float distance) const;
};
HF_TYPE(RenderSettings, "Platform.Engine.RenderSettings", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(RenderSettings, ambientLight, ambientSkyColor, ambientEquatorColor, ambientGroundColor, fog, fogColor, fogMode,
          fogDensity, fogStartDistance, fogEndDistance)
HF_RECORD_ENUMS_AS_NAMES(RenderSettings, fogMode)

}  // namespace platform
