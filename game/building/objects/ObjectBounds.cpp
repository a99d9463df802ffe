/*
 * Transforms every mesh vertex to world space and grows a box around them, falls back to the
 * collider's bounds when there is no mesh or it has no vertices, and yields nullopt when there is
 * no collider either.
 */
#include "game/building/objects/ObjectBounds.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

std::optional<platform::Bounds> WorldBoundsOf(const platform::GameObject& object) {
    if (const auto* filter = object.GetComponent<platform::MeshFilter>(); filter && !filter->vertices.empty()) {
        const platform::Transform& transform = object.GetTransform();
        // The box starts at a real vertex, since one started at the origin would stretch to
        // include the origin.
        platform::Bounds box(transform.TransformPoint(filter->vertices.front()), {});
        for (const platform::Vector3& vertex : filter->vertices) box.Encapsulate(transform.TransformPoint(vertex));
        return box;
    }
    if (const auto* collider = object.GetComponent<platform::Collider>()) return collider->GetBounds();
    return std::nullopt;
}

} // namespace game
