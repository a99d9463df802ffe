#pragma once
// The second, smaller pair of trail conversions: unlike Ballistics', these
// leave the caller's array as it was when setting.

#include <span>

#include "platform/engine/Renderer.h"
#include "platform/engine/math/Vector3.h"

namespace framework::TrailUtils {

// Sets the trail's point i to the world position of value[i], taken in the
// trail node's local space; value is not changed. Points the trail does not
// have are ignored, as TrailRenderer::SetPosition ignores them.
void SetLocalPositions(platform::TrailRenderer& trail, std::span<const platform::Vector3> value);
// Copies the trail's points into value and converts every entry of value into
// the trail node's local space.
void GetLocalPositions(const platform::TrailRenderer& trail, std::span<platform::Vector3> value);

}  // namespace framework::TrailUtils
