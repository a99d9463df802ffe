#include "framework/utility/ParticleUtils.h"

#include <limits>

#include "platform/engine/Transform.h"

namespace framework::ParticleUtils {

using platform::Vector3;

namespace {
// A rate of zero or less spaces particles infinitely far apart: one step covers
// any length (a negative spacing would walk away from the end for ever).
float SpacingOf(const platform::ParticleSystem& system) {
    const float rate = system.emission.rateOverDistance;
    return rate > 0 ? 1.0f / rate : std::numeric_limits<float>::infinity();
}
}  // namespace

void EmitTo(platform::ParticleSystem& system, Vector3 position) {
    platform::Transform& node = system.GetTransform();
    const float spacing = SpacingOf(system);
    const Vector3 start = node.Position();
    system.Emit(1);
    const float steps = (position - start).Magnitude() / spacing;
    if (steps > 0) {
        int made = 0;
        do {
            node.SetPosition(Vector3::MoveTowards(node.Position(), position, spacing));
            system.Emit(1);
            ++made;
        } while (static_cast<float>(made) < steps);
    }
    node.SetPosition(position);
}

void EmitAlong(platform::ParticleSystem& system, Vector3 direction) {
    platform::Transform& node = system.GetTransform();
    const Vector3 end = node.Position() + direction;
    const float length = direction.Magnitude();
    float travelled = 0;
    // The rate is read at every step, as the emitter's settings may change.
    while (travelled < length) {
        const float spacing = SpacingOf(system);
        system.Emit(1);
        node.SetPosition(Vector3::MoveTowards(node.Position(), end, spacing));
        travelled += spacing;
    }
    node.SetPosition(end);
    system.Emit(1);
}

}  // namespace framework::ParticleUtils
