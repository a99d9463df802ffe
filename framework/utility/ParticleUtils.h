#pragma once
// Lays a straight trail of single particles by moving an emitter along it. The
// spacing is 1 / the emitter's emission rate over distance; a rate of zero or
// less spaces them infinitely far apart, so one step covers any length.

#include "platform/animation/ParticleSystem.h"
#include "platform/engine/math/Vector3.h"

namespace framework::ParticleUtils {

// One particle at the emitter's position, then one per step of the spacing
// towards position (a length L at rate r takes ceil(L r) steps); the emitter is
// left standing at position.
void EmitTo(platform::ParticleSystem& system, platform::Vector3 position);
// One particle per step of the spacing along direction, then one more at the end
// point, where the emitter is left.
void EmitAlong(platform::ParticleSystem& system, platform::Vector3 direction);

}  // namespace framework::ParticleUtils
