/*
 * Converts between screen pixels, world points and a rectangle's local units. The hit tests build
 * on each other: containment asks for the local point, which asks for the world point, which syncs
 * the rect and intersects a ray with its plane. A miss returns false through the whole chain and
 * leaves the output argument unwritten. WorldRectToScreenRect works in the other direction,
 * projecting corners onto the screen.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Plane.h"
#include "platform/ui/RectTransform.h"

namespace platform::RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    // An overlay is seen straight on from in front of the screen.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100), Vector3(0, 0, 1));
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    rect.Sync();
    const Transform& t = rect.GetTransform();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane passes through the pivot, and its normal is the rect's backward axis, which faces
    // the overlay ray when the rect is not rotated.
    const Plane plane(t.Rotation() * Vector3(0, 0, -1), t.Position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Undoes the rect's rotation and scale, so callers can compare against the axis-aligned
    // rect(). The call above has already synced the Transform.
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Rect WorldRectToScreenRect(const RectTransform& rect, const Camera* camera) {
    const auto corners = rect.GetWorldCorners();
    // Starting from a real corner keeps the origin out of the bounds when the rect lies away from
    // it.
    Vector2 min = WorldToScreenPoint(camera, corners[0]);
    Vector2 max = min;
    for (const Vector3& c : corners) {
        const Vector2 p = WorldToScreenPoint(camera, c);
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // The result is an upright box: on an overlay, a 100 by 100 square turned by 45 degrees gives
    // bounds about 141 wide.
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace platform::RectTransformUtility
