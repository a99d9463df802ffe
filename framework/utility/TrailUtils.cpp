/*
 * Converts trail points between the node's local space and the world space the trail works in, one
 * transform per point.
 */
#include "framework/utility/TrailUtils.h"

#include "platform/engine/Transform.h"

namespace framework::TrailUtils {

void SetLocalPositions(platform::TrailRenderer& trail, std::span<const platform::Vector3> value) {
    const platform::Transform& node = trail.GetTransform();
    for (std::size_t i = 0; i < value.size(); ++i) trail.SetPosition(static_cast<int>(i), node.TransformPoint(value[i]));
}

void GetLocalPositions(const platform::TrailRenderer& trail, std::span<platform::Vector3> value) {
    // Must come before the loop, which overwrites these world positions in place.
    trail.GetPositions(value);
    const platform::Transform& node = trail.GetTransform();
    for (platform::Vector3& point : value) point = node.InverseTransformPoint(point);
}

}  // namespace framework::TrailUtils
